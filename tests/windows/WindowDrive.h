// The whole game headless, played through the automation runner the way a finger plays it: windows
// are opened, pressed and held by their widget paths, and the state is read back.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/drive/DriveSession.h"
#include "game/bignum/InfInt.h"
#include "game/root/GameInstaller.h"
#include "game/save/ProfileManager.h"
#include "game/shared/ResourceType.h"
#include "tests/app/FakeScreenshotWriter.h"
#include "tests/app/HeadlessGame.h"

namespace gravetap::tests {

class WindowDrive {
public:
    using json = nlohmann::ordered_json;

    WindowDrive() : WindowDrive(std::make_unique<FakeScreenshotWriter>()) {}
    explicit WindowDrive(std::unique_ptr<app::IScreenshotWriter> writer) : screenshots(std::move(writer)) {}

    json Send(const json& command) { return drive.Handle(command.dump()); }

    /// Sends and expects success.
    json Ok(const json& command) {
        json reply = Send(command);
        EXPECT_EQ(reply["ok"], true) << command.dump() << " -> " << reply.dump();
        return reply;
    }

    void Advance(double seconds) { Ok({{"cmd", "advance"}, {"seconds", seconds}}); }
    void Steps(int frames) { Ok({{"cmd", "advance"}, {"steps", frames}}); }

    /// The first frame loads the saves; a window then needs its pop-in to take touches.
    void Start() { Steps(1); }

    void Open(const std::string& window) {
        Ok({{"cmd", "open"}, {"window", window}});
        Advance(0.5);
    }

    /// Taps the widget and lets the frame that handles the touch run.
    json Click(const std::string& path) {
        json reply = Ok({{"cmd", "click"}, {"path", path}});
        Steps(1);
        return reply;
    }

    /// Puts a finger down in the middle of the widget and keeps it there.
    void Press(const std::string& path) {
        const json node = Widget(path);
        const json& rect = node["rect"];
        const double x = rect[0].get<double>() + rect[2].get<double>() / 2.0;
        const double y = rect[1].get<double>() + rect[3].get<double>() / 2.0;
        Ok({{"cmd", "pointer"}, {"x", x}, {"y", y}, {"down", true}});
        _pressedAt = {x, y};
    }

    void Release() { Ok({{"cmd", "pointer"}, {"x", _pressedAt[0]}, {"y", _pressedAt[1]}, {"down", false}}); }

    json State() { return Ok({{"cmd", "state"}}); }

    /// Runs the time until a video is loaded, for a button that asks for one.
    void WaitForVideo() {
        for (int second = 0; second < 60 && !State()["ad"]["ready"].get<bool>(); ++second) {
            Advance(1.0);
        }
        ASSERT_TRUE(State()["ad"]["ready"].get<bool>()) << "no video loaded";
    }

    /// The roster entry of a fighter in the state report.
    json Fighter(const std::string& character) {
        const json state = State();
        for (const json& fighter : state["roster"]) {
            if (fighter["character"] == character) {
                return fighter;
            }
        }
        ADD_FAILURE() << character << " is not in the roster";
        return json{};
    }

    /// Hires the animal as a player does: its button in the units window, then the hire button.
    void HireByTaps(const std::string& character) {
        if (!IsOpen("CharacterBuyWindow")) {
            Open("CharacterBuyWindow");
        }
        Click("WindowsCanvas/CharacterBuyWindow/Panel/Buttons/" + character);
        Advance(0.5);
        Click("WindowsCanvas/CharacterInfoWindow/Panel/BuyButton");
        Advance(0.5);
    }

    /// The widget node at `path` in the state report, or null.
    json Widget(const std::string& path) {
        const json state = State();
        for (const json& tree : state["widgets"]) {
            if (json found = Find(tree, path); !found.is_null()) {
                return found;
            }
        }
        ADD_FAILURE() << "no widget " << path;
        return json{};
    }

    [[nodiscard]] bool IsOpen(const std::string& window) {
        const json state = State();
        for (const json& name : state["windows"]) {
            if (name == window) {
                return true;
            }
        }
        return false;
    }

    void SetGold(const bignum::InfInt& amount) {
        save::ProfileManager& profile = game.session.Game().GetProfileManager();
        profile.SpendResource(shared::ResourceType::Gold, bignum::InfInt(profile.Gold()));
        profile.AddGold(amount);
    }

    [[nodiscard]] std::string Gold() { return game.session.Game().GetProfileManager().Gold().ToFullString(); }

    HeadlessGame game;
    std::unique_ptr<app::IScreenshotWriter> screenshots;
    app::DriveSession drive{game.session, game.clock, *screenshots};

private:
    static json Find(const json& node, const std::string& path) {
        if (node.value("path", "") == path) {
            return node;
        }
        for (const json& child : node.value("children", json::array())) {
            if (json found = Find(child, path); !found.is_null()) {
                return found;
            }
        }
        return json{};
    }

    json _pressedAt = json::array({0.0, 0.0});
};

}  // namespace gravetap::tests
