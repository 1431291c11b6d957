// Every action goes through the same commands as `gravetap drive`, so the bot can do nothing a
// player could not; the game is read directly, which the commands' replies would only repeat.
#include "app/sim/SimPlayer.h"

#include <algorithm>
#include <string>

#include "app/drive/AdReport.h"
#include "app/drive/BoostReport.h"
#include "app/drive/DriveSession.h"
#include "app/drive/ScenePath.h"
#include "app/session/GameSession.h"
#include "engine/enums/EnumNames.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiEventSystem.h"
#include "game/bignum/InfInt.h"
#include "game/boosts/NightManager.h"
#include "game/boosts/TimersManager.h"
#include "game/combat/CharController.h"
#include "game/combat/CharacterCollection.h"
#include "game/combat/HandController.h"
#include "game/progression/NightCycle.h"
#include "game/progression/PuzzleManager.h"
#include "game/progression/UpgradeInfo.h"
#include "game/progression/UpgradeManager.h"
#include "game/root/GameInstaller.h"
#include "game/save/ProfileManager.h"
#include "game/services/AdsManager.h"
#include "game/shared/TimerType.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/WindowBase.h"
#include "game/ui/WindowsManager.h"
#include "game/waves/ZombieManager.h"
#include "game/windows/TutorialView.h"
#include "game/windows/TutorialWindow.h"
#include "game/world/CameraManager.h"
#include "game/zombies/ZombieCollection.h"
#include "game/zombies/ZombieController.h"

namespace gravetap::app {

namespace {

using json = nlohmann::ordered_json;
using Stage = progression::NightCycle::Stage;

bool IsRunning(boosts::TimersManager& timers, shared::TimerType type) {
    return timers.GetTimeToEnd(type) > engine::TimeSpan::Zero();
}

// The offer's id as the buy command takes it, record and link joined by a dot: 12 and 3 give
// "12.3".
std::string OfferName(progression::UpgradeManager& shop, const progression::UpgradeInfo& offer) {
    const progression::UpgradeManager::OfferId id = shop.GetOfferId(offer);
    return std::to_string(id.recordId) + "." + std::to_string(id.link);
}

}  // namespace

// A tick lasts as long as the gap between two taps, held between one frame and LongestTickSeconds:
// 5 taps a second ask for 0.2 s. A rate faster than the frames is thereby cut to one tap a frame.
// The counters query is built once, as Read sends it every time.
SimPlayer::SimPlayer(GameSession& session, DriveSession& drive, const SimOptions& options)
    : _session(session),
      _drive(drive),
      _strategy(options.strategy, options.tapsPerSecond),
      _tickSeconds(options.tapsPerSecond > 0.0
                       ? std::clamp(1.0 / options.tapsPerSecond, DriveSession::FrameSeconds, LongestTickSeconds)
                       : LongestTickSeconds),
      _followsTutorial(!options.session.skipTutorial),
      _taps(options.tapsPerSecond > 0.0),
      _countersQuery(json{{"cmd", "state"}, {"parts", {"counters"}}}) {}

// Commands travel as JSON text, and the reply comes back as JSON; callers that depend on the
// outcome compare its "ok" with true.
json SimPlayer::Send(const json& command) {
    return _drive.Handle(command.dump());
}

void SimPlayer::Advance(double seconds) {
    static_cast<void>(Send(json{{"cmd", "advance"}, {"seconds", seconds}}));
}

// One turn of the player: videos, tutorial, night, windows, boxes and purchases first, then at
// most one tap. Both ways out advance the game by _tickSeconds in all, which the run's loop needs
// in order to end.
void SimPlayer::Tick(double timeSeconds) {
    // The first frame loads the saves; orders wait for it.
    if (_session.Time().frameCount > 0) {
        // A video someone asked for (the tutorial's tank lesson, say) is watched to its end.
        WatchShownAd();
        // While the tutorial's finger points, its touches come first; the player's own business
        // waits until the finger and the windows it opened are gone.
        const bool isLedByTutorial = _followsTutorial && FollowTutorial(timeSeconds);
        // Played even while the tutorial leads, unlike the steps below.
        PlayNight();
        if (!isLedByTutorial) {
            CloseWindows();
            OpenBoxes();
            // Asked again after CloseWindows, which closes one window a tick at most, so others
            // may still be open.
            if (!_session.Game().GetWindowsManager().IsAnyWindowOpened() && MayBuy()) {
                Buy();
            }
            WatchAds(timeSeconds);
        }
        // Recorded after the purchases, so that the damage they added is already in the figure.
        _nightJudge.Record(timeSeconds, SimStrategy::RosterDps(_session.Game().GetCharacterCollection()) +
                                            _strategy.TapDps(_session.Game().GetCharacterCollection().Hand()));
    }
    // A tap is a press, one frame with the finger down, the release, then the rest of the tick.
    // When the tick is a single frame, the rest is 0 s.
    if (_taps && PressNearestZombie()) {
        Advance(DriveSession::FrameSeconds);
        static_cast<void>(Send(json{{"cmd", "pointer"}, {"x", _pressedAt.x}, {"y", _pressedAt.y}, {"down", false}}));
        Advance(_tickSeconds - DriveSession::FrameSeconds);
        return;
    }
    Advance(_tickSeconds);
}

// Presses on the living zombie with the smallest z among those on the screen. False when the Hand
// is not ready, no zombie is in view, a widget lies over the spot or the command is refused; Tick
// then just lets the time pass.
bool SimPlayer::PressNearestZombie() {
    root::GameInstaller& game = _session.Game();
    if (game.GetCharacterCollection().Hand().TimeToShot() > engine::TimeSpan::Zero()) {
        return false;
    }
    const engine::Camera& camera = game.GetCameraManager().Active();
    const float width = static_cast<float>(_session.ScreenWidth());
    const float height = static_cast<float>(_session.ScreenHeight());
    const zombies::ZombieController* nearest = nullptr;
    glm::vec2 at{0.0F};
    for (const zombies::ZombieController* zombie : game.GetZombieCollection().Zombies()) {
        if (zombie->LifeState() != zombies::ZombieLifeState::Alive) {
            continue;
        }
        const glm::vec3 position = zombie->GetPosition();
        // Compared only with zombies already found on the screen, so a closer one out of view does
        // not hide a visible one. Testing depth first also saves the projection.
        if (nearest != nullptr && position.z >= nearest->GetPosition().z) {
            continue;
        }
        const glm::vec3 pixel = camera.WorldToScreenPoint(position);
        if (pixel.z > 0.0F && pixel.x >= 0.0F && pixel.y >= 0.0F && pixel.x < width && pixel.y < height) {
            nearest = zombie;
            at = glm::vec2{pixel.x, pixel.y};
        }
    }
    // A touch on a widget is the widget's, not the Hand's: the player waits for the zombie to walk on.
    if (nearest == nullptr || _session.UiEvents().Raycast(at) != nullptr) {
        return false;
    }
    // Kept for Tick, which releases at the same point a frame later, though the zombie may have
    // moved.
    _pressedAt = at;
    return Send(json{{"cmd", "pointer"}, {"x", at.x}, {"y", at.y}, {"down", true}})["ok"] == true;
}

// Buys the strategy's picks one by one until there is none, the gold falls short, an order is
// refused or the tick's limit is reached; then tries one medal offer.
void SimPlayer::Buy() {
    root::GameInstaller& game = _session.Game();
    progression::UpgradeManager& shop = game.GetUpgradeManager();
    // A few purchases a tick at most: the shop's lists change with every one.
    constexpr int MostPerTick = 20;
    _nextPrice = 0.0;
    for (int bought = 0; bought < MostPerTick; ++bought) {
        // Asked afresh each round, since the last purchase changed the gold and the shop.
        const std::optional<SimPick> pick = _strategy.NextGoldPick(game, Budget());
        _nextPrice = pick ? pick->price : 0.0;
        // A pick may cost more than the gold in hand, because Budget counts income to come. The
        // loop then stops and saves for it: with 100 gold and a pick at 150, nothing is bought and
        // the samples show 150 as the next price.
        if (!pick || game.GetProfileManager().Gold().ToDouble() < pick->price) {
            break;
        }
        const std::string character = engine::EnumName(pick->character);
        json order;
        switch (pick->kind) {
            case SimPick::Kind::Hire:
                order = json{{"cmd", "hire"}, {"character", character}};
                break;
            case SimPick::Kind::LevelUp:
                order = json{{"cmd", "upgrade"}, {"character", character}};
                break;
            case SimPick::Kind::Offer:
                order = json{{"cmd", "buy"}, {"offer", OfferName(shop, *pick->offer)}};
                break;
        }
        // Without this stop a refused pick could come back in each of the remaining rounds.
        if (Send(order)["ok"] != true) {
            break;
        }
        // Hires are left out here because Read counts them from the roster.
        if (pick->kind != SimPick::Kind::Hire) {
            ++_upgrades;
        }
        if (pick->kind == SimPick::Kind::Offer) {
            ++_offersBought;
        }
    }
    if (progression::UpgradeInfo* offer = _strategy.MedalPick(game)) {
        if (Send(json{{"cmd", "buy"}, {"offer", OfferName(shop, *offer)}})["ok"] == true) {
            ++_upgrades;
            ++_offersBought;
        }
    }
}

// The gold in hand plus what SavingSeconds of income at the recent rate would add: 600 earned over
// 300 s is 2 a second, so twice SavingSeconds is added. The rate comes from gold earned, not gold
// held, so that spending does not look like lost income.
double SimPlayer::Budget() const {
    const double gold = _session.Game().GetProfileManager().Gold().ToDouble();
    const RecentValues::Reading oldest = _goldEarned.Oldest();
    const double span = _lastEarned.timeSeconds - oldest.timeSeconds;
    // With no reading, or a single moment known, there is no rate, and the division would be by
    // zero.
    if (_goldEarned.IsEmpty() || span <= 0.0) {
        return gold;
    }
    return gold + (_lastEarned.value - oldest.value) / span * SavingSeconds;
}

// Moves the night on by one step a call: ends a won one, or starts an offered one when the judge
// agrees. Any other stage is left to run.
void SimPlayer::PlayNight() {
    root::GameInstaller& game = _session.Game();
    progression::NightCycle& cycle = game.GetNightCycle();
    if (cycle.GetStage() == Stage::Won) {
        static_cast<void>(Send(json{{"cmd", "night"}, {"step", "end"}}));
        return;
    }
    if (cycle.GetStage() != Stage::Day || !cycle.IsOffered()) {
        return;
    }
    const save::ProfileManager& profile = game.GetProfileManager();
    combat::CharacterCollection& roster = game.GetCharacterCollection();
    const double dps = SimStrategy::RosterDps(roster) + _strategy.TapDps(roster.Hand());
    // MedalsProfit is a percentage and the judge is given a fraction: 5 becomes 0.05.
    if (!_nightJudge.ShouldTakeNight(profile.Medals().ToDouble(), game.GetNightManager().PreviewFutureMedals().ToDouble(),
                                     profile.MedalsProfit() / 100.0, dps)) {
        return;
    }
    if (NightLockSeconds(game.GetTimersManager()) <= 0.0) {
        static_cast<void>(Send(json{{"cmd", "night"}, {"step", "start"}}));
        return;
    }
    // The lock is skipped with a video, which the free player watches.
    if (ShowingAdPanel(_session) == nullptr && game.GetAdsManager().CanShowRewarded() &&
        Send(json{{"cmd", "boost"}, {"boost", "Night"}})["ok"] == true) {
        // The night is not started here; a later tick does that once the lock reads 0.
        WatchShownAd();
    }
}

// Watches at most one video a call for a boost that is not running: Tank first, then HandDD, which
// only a tapping player asks for.
void SimPlayer::WatchAds(double timeSeconds) {
    root::GameInstaller& game = _session.Game();
    if (timeSeconds < _nextAdTry || ShowingAdPanel(_session) != nullptr || !game.GetAdsManager().CanShowRewarded()) {
        return;
    }
    boosts::TimersManager& timers = game.GetTimersManager();
    const char* boost = nullptr;
    if (!IsRunning(timers, shared::TimerType::Tank)) {
        boost = "Tank";
    } else if (_taps && !IsRunning(timers, shared::TimerType::HandDD)) {
        boost = "HandDD";
    }
    if (boost == nullptr) {
        return;
    }
    if (Send(json{{"cmd", "boost"}, {"boost", boost}})["ok"] != true) {
        // A refused boost is not asked for again until AdRetrySeconds have passed, rather than at
        // every tick.
        _nextAdTry = timeSeconds + AdRetrySeconds;
        return;
    }
    WatchShownAd();
}

// Does nothing without an ad panel, so callers need not check first.
void SimPlayer::WatchShownAd() {
    if (ShowingAdPanel(_session) != nullptr) {
        static_cast<void>(Send(json{{"cmd", "ad"}, {"answer", "watch"}}));
    }
}

void SimPlayer::OpenBoxes() {
    const progression::PuzzleManager& puzzles = _session.Game().GetPuzzleManager();
    constexpr int MostPerTick = 10;
    // The count is read again each round, and boxes beyond the tenth wait for the next tick.
    for (int opened = 0; opened < MostPerTick && puzzles.GetBoxCount() > 0; ++opened) {
        if (Send(json{{"cmd", "box"}})["ok"] != true) {
            return;
        }
    }
}

void SimPlayer::CloseWindows() {
    const ui::WindowsManager& windows = _session.Game().GetWindowsManager();
    for (const ui::WindowBase* window : windows.OpenedWindows()) {
        const std::string& name = window->Owner().Name();
        if (name == "FakeLoadingScreenWindow" || name == "TutorialWindow") {
            continue;
        }
        const std::string panel = "WindowsCanvas/" + name + "/Panel/";
        // Windows name their buttons differently, so the names are tried in turn; a click that is
        // refused just leads to the next.
        for (const char* button : {"CloseButton", "ContinueButton", "Button"}) {
            if (Send(json{{"cmd", "click"}, {"path", panel + button}})["ok"] == true) {
                return;  // one touch a tick: the list changes with it
            }
        }
    }
}

bool SimPlayer::MayBuy() const {
    if (!_followsTutorial) {
        return true;
    }
    // The tutorial's first lessons are paid with the gold it counts on; its hiring steps and all
    // after the first night leave the choice to the player.
    using shared::TutorialAction;
    const TutorialAction step = _session.Game().GetTutorialManager().ActiveAction();
    return step == TutorialAction::None || step == TutorialAction::Complete ||
           step == TutorialAction::HireFiveCharacters || step == TutorialAction::HireEightCharacters ||
           _session.Game().GetNightManager().FirstNightPassed();
}

// True as long as the finger points, also in ticks that send no touch, so that Tick keeps the
// player's own business back. After a touch at 10.0 s the next comes at 10.5 s or later.
bool SimPlayer::FollowTutorial(double timeSeconds) {
    const engine::SceneObject* finger = _session.Game().GetTutorialView().Window().FingerTarget();
    if (finger == nullptr) {
        return false;
    }
    if (timeSeconds >= _nextTutorialTouch) {
        // A touch, then time for what it opens to come in.
        _nextTutorialTouch = timeSeconds + 0.5;
        static_cast<void>(Send(json{{"cmd", "click"}, {"path", PathOf(*finger)}}));
    }
    return true;
}

// More than a reading: it also counts nights and feeds the income history that Budget uses in the
// next tick. It is meant to follow each Tick, since a stage that comes and goes between two calls
// is not seen.
SimSample SimPlayer::Read(double timeSeconds) {
    root::GameInstaller& game = _session.Game();
    const json counters = Send(_countersQuery)["counters"];
    combat::CharacterCollection& roster = game.GetCharacterCollection();
    const save::ProfileManager& profile = game.GetProfileManager();
    const waves::ZombieManager& waves = game.GetZombieManager();
    SimSample sample;
    sample.timeSeconds = timeSeconds;
    sample.wave = waves.WaveNumber;
    sample.waveHealth = waves.CurrentWaveHP().ToDouble();
    sample.rosterDps = SimStrategy::RosterDps(roster);
    sample.tapDps = _strategy.TapDps(roster.Hand());
    sample.gold = profile.Gold().ToDouble();
    // The total comes as text and is parsed as a big integer before it is rounded to a double.
    sample.goldEarned = bignum::InfInt(counters["goldEarned"].get<std::string>()).ToDouble();
    // Set by Buy alone, so a tick without purchases repeats the price from the last one that had
    // them.
    sample.nextPrice = _nextPrice;
    sample.hired = 0;
    for (const combat::CharController* animal : roster.Animals()) {
        sample.hired += animal->IsPurchased() ? 1 : 0;
    }
    sample.upgrades = _upgrades;
    sample.offersBought = _offersBought;
    // A night ends with its reset, by this player's order or by the night's window.
    const Stage stage = game.GetNightCycle().GetStage();
    // Only the change back to Day counts, so further readings by day add nothing. The judge
    // forgets its records, as the reset makes them useless for comparison.
    if (stage == Stage::Day && _lastStage != Stage::Day) {
        ++_nights;
        _nightJudge.Forget();
    }
    _lastStage = stage;
    sample.nights = _nights;
    sample.medals = profile.Medals().ToDouble();
    sample.gasoline = profile.Gasoline();
    for (const zombies::ZombieController* zombie : game.GetZombieCollection().Zombies()) {
        sample.boss = sample.boss || (zombie->IsBoss() && zombie->LifeState() == zombies::ZombieLifeState::Alive);
    }
    sample.breaks = counters["barricadeBreaks"].get<int>();
    sample.bossesWon = counters["bossesKilled"].get<int>();
    // Replaced at each reading, while _goldEarned keeps only spaced ones; the span in Budget thus
    // reaches up to the latest reading.
    _lastEarned = RecentValues::Reading{timeSeconds, sample.goldEarned};
    _goldEarned.Record(timeSeconds, sample.goldEarned);
    return sample;
}

}  // namespace gravetap::app
