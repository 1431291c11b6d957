// A new player led by the tutorial, playing as a finger would through the drive commands: it touches
// the widget the tutorial's finger points at; where nothing is pointed at it plays on its own — taps
// the zombie nearest the barricades, hires the cheapest defender it can pay for when a step asks for
// hires, and closes a window the tutorial does not explain. Every touch is a click on a widget path
// or a press on the screen, never a call into the game.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/drive/DriveSession.h"
#include "game/bignum/InfInt.h"

namespace gravetap::tests {

class TutorialPlayer {
public:
    using json = nlohmann::ordered_json;

    static constexpr const char* UnitsButton = "HudCanvas/Hud/HudContent/BottomButtons/UnitsHud/UnitsButton";
    static constexpr const char* NightButton = "HudCanvas/Hud/HudContent/BottomButtons/Night/NightButton";
    static constexpr const char* UnitsWindow = "WindowsCanvas/CharacterBuyWindow/Panel";
    static constexpr const char* HireButton = "WindowsCanvas/CharacterInfoWindow/Panel/BuyButton";
    static constexpr const char* AdCloseButton = "AdsCanvas/AdPanel/Close";

    explicit TutorialPlayer(app::DriveSession& drive) noexcept : _drive(drive) {}

    json Send(const json& command) { return _drive.Handle(command.dump()); }
    void Do(const json& command) { static_cast<void>(Send(command)); }
    json State() {
        return Send(
            {{"cmd", "state"}, {"parts", {"tutorial", "windows", "zombies", "roster", "profile", "ad"}}});
    }
    std::string Step() { return Send({{"cmd", "state"}, {"parts", {"tutorial"}}})["tutorial"]["step"]; }
    void Advance(double seconds) { Do({{"cmd", "advance"}, {"seconds", seconds}}); }
    /// Whether the widget took the touch (it is refused while hidden or covered).
    [[nodiscard]] bool Click(std::string_view path) {
        return Send({{"cmd", "click"}, {"path", path}})["ok"] == true;
    }

    /// One decision and a short stretch of play after it.
    void Move() {
        const json state = State();
        if (state["ad"]["showing"] == true) {
            WatchAd(state["ad"]);
            return;
        }
        const json& finger = state["tutorial"]["finger"];
        if (finger.is_string()) {
            const json reply = Send({{"cmd", "click"}, {"path", finger}});
            if (reply["ok"] == true) {
                touches.push_back(finger.get<std::string>());
            } else {
                refusals.push_back(reply.dump());
            }
            Advance(0.5);
            return;
        }
        if (const auto window = UnexplainedWindow(state)) {
            CloseWindow(*window);
            return;
        }
        const std::string step = state["tutorial"]["step"];
        if ((step == "HireFiveCharacters" || step == "HireEightCharacters") && HireCheapest(state)) {
            return;
        }
        // Trusted to find the night's button without the finger.
        if (step == "OpenNightStartWindowNoFinger" && Click(NightButton)) {
            Advance(0.5);
            return;
        }
        TapNearestZombie(state);
    }

    /// Plays until `step` is active (true) or `seconds` of simulated play have passed (false).
    bool PlayUntil(std::string_view step, double seconds) {
        const double start = Clock();
        while (Step() != step) {
            if (Clock() - start > seconds) {
                return false;
            }
            Move();
        }
        return true;
    }

    /// The clicks on finger targets so far, in order, and the refused ones' replies.
    std::vector<std::string> touches;
    std::vector<std::string> refusals;

private:
    double Clock() { return Send({{"cmd", "state"}, {"parts", {"clock"}}})["clock"]["time"].get<double>(); }

    /// An open window no finger explains: the player closes it, or the tutorial would wait on it.
    static std::optional<std::string> UnexplainedWindow(const json& state) {
        for (const json& window : state["windows"]) {
            const std::string name = window;
            if (name != "TutorialWindow") {
                return name;
            }
        }
        return std::nullopt;
    }

    void CloseWindow(const std::string& window) {
        const std::string panel = "WindowsCanvas/" + window + "/Panel/";
        if (!Click(panel + "CloseButton") && !Click(panel + "ContinueButton")) {
            TapNearestZombie(State());
            return;
        }
        Advance(0.5);
    }

    /// Opens the units window, chooses the cheapest defender not hired yet, hires it and closes the
    /// window again; false when the gold does not cover one.
    bool HireCheapest(const json& state) {
        const bignum::InfInt gold(state["profile"]["gold"]["amount"].get<std::string>());
        std::optional<std::string> cheapest;
        bignum::InfInt lowest;
        for (const json& fighter : state["roster"]) {
            if (fighter["hired"] == true || !fighter.contains("hirePrice")) {
                continue;
            }
            const bignum::InfInt price(fighter["hirePrice"].get<std::string>());
            if (!cheapest || price < lowest) {
                cheapest = fighter["character"].get<std::string>();
                lowest.Set(price);
            }
        }
        if (!cheapest || gold < lowest) {
            return false;
        }
        // The button gives way during a night and under a window on its way out; the player waits.
        if (!Click(UnitsButton)) {
            return false;
        }
        Advance(0.5);
        if (Click(std::string(UnitsWindow) + "/Buttons/" + *cheapest)) {
            Advance(0.5);
            static_cast<void>(Click(HireButton));
            Advance(0.5);
        }
        CloseWindow("CharacterBuyWindow");
        return true;
    }

    /// Watches a video to its end, then closes it: closing it early would pay nothing.
    void WatchAd(const json& ad) {
        const json& countdown = ad["countdown"];
        if (countdown.is_string() && !countdown.get<std::string>().empty() && countdown != "0") {
            Advance(1.0);
            return;
        }
        EXPECT_TRUE(Click(AdCloseButton));
        Advance(0.5);
    }

    /// Presses on the living zombie closest to the barricades for a moment, or waits for one.
    void TapNearestZombie(const json& state) {
        const json* nearest = nullptr;
        for (const json& zombie : state["zombies"]) {
            if (zombie["lifeState"] != "Alive" || !zombie["screen"].is_array()) {
                continue;
            }
            if (nearest == nullptr ||
                zombie["position"][2].get<double>() < (*nearest)["position"][2].get<double>()) {
                nearest = &zombie;
            }
        }
        if (nearest == nullptr) {
            Advance(0.5);
            return;
        }
        const double x = (*nearest)["screen"][0];
        const double y = (*nearest)["screen"][1];
        Do({{"cmd", "pointer"}, {"x", x}, {"y", y}, {"down", true}});
        Advance(0.3);
        Do({{"cmd", "pointer"}, {"x", x}, {"y", y}, {"down", false}});
        Advance(0.05);
    }

    app::DriveSession& _drive;
};

}  // namespace gravetap::tests
