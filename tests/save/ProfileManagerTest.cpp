// The profile's currencies: adding, spending, the checks buyers make, the night reset and the save.
#include <fmt/format.h>
#include <gmp.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/enums/EnumNames.h"
#include "engine/files/Files.h"
#include "engine/files/PersistentStorage.h"
#include "game/bignum/InfInt.h"
#include "game/config/StartSettings.h"
#include "game/save/ProfileManager.h"
#include "game/shared/Signals.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace gravetap::save {
namespace {

using bignum::InfInt;
using Journal = std::vector<std::string>;

// Records what the profile tells the night, with the gold balance at that moment.
class NightBookkeepingDouble final : public IProfileNightBookkeeping {
public:
    // The journal is shared with the tutorial double and the fixture's signal handlers, so the
    // order of its entries is the order of calls across all of them.
    explicit NightBookkeepingDouble(Journal& journal) : _journal(journal) {}

    // Set by the fixture's Start once the profile exists. UpdateGoldNow reads through it without a
    // null check, so no gold may be added before that.
    const ProfileManager* profile = nullptr;
    // Gold reported since the last ResetOnNight. Start does not clear it, so it runs on from one
    // profile to the next within a test.
    InfInt goldNow;
    // The medals a night will pay out; a test sets this before calling the profile's ResetOnNight.
    InfInt medalsFuture;

    // Writes down the amount passed and also the balance read back from the profile, which shows
    // whether the balance had already changed: 300 added to 900 gives "UpdateGoldNow 300 (gold
    // 1200)".
    void UpdateGoldNow(const InfInt& gold) override {
        goldNow.Add(gold);
        _journal.push_back(
            fmt::format("UpdateGoldNow {} (gold {})", gold.ToFullString(), profile->Gold().ToFullString()));
    }
    void UpdateMedalsBeforeNight(const InfInt& medals) override {
        _journal.push_back("UpdateMedalsBeforeNight " + medals.ToFullString());
    }
    // Clears the sum as well as noting the call, so gold reported before the reset is lost and
    // gold reported after it belongs to the new cycle.
    void ResetOnNight() override {
        goldNow.Set(0);
        _journal.emplace_back("ResetOnNight");
    }
    [[nodiscard]] const InfInt& MedalsFuture() const override { return medalsFuture; }
    void UpdateMedalsAfterNight(const InfInt& medals) override {
        _journal.push_back("UpdateMedalsAfterNight " + medals.ToFullString());
    }

private:
    Journal& _journal;
};

// Notes completed steps by their enum name. SetProfile only keeps the pointer and writes nothing
// to the journal, so journals compared in the tests hold steps alone from this double.
class TutorialDouble final : public IProfileTutorial {
public:
    explicit TutorialDouble(Journal& journal) : _journal(journal) {}

    ProfileManager* profile = nullptr;

    void CompleteTutorialStep(shared::TutorialAction action) override {
        _journal.push_back("CompleteTutorialStep " + engine::EnumName(action));
    }
    void SetProfile(ProfileManager& profileManager) override { profile = &profileManager; }

private:
    Journal& _journal;
};

// Puts a profile between real signals, real storage in a temporary folder and the two doubles.
// Everything the profile tells others ends up in one journal, and tests compare that journal
// whole, so a missing, extra or swapped call fails them.
class ProfileManagerTest : public ::testing::Test {
protected:
    // Connects to the three changed signals before any profile exists. The handlers dereference
    // profile, so a test has to call Start before anything fires them.
    ProfileManagerTest() {
        _goldChanged =
            signals->Get<shared::ProfileGoldChangedSignal>().Connect<&ProfileManagerTest::OnGold>(*this);
        _medalsChanged =
            signals->Get<shared::ProfileMedalsChangedSignal>().Connect<&ProfileManagerTest::OnMedals>(*this);
        _gasolineChanged =
            signals->Get<shared::ProfileGasolineChangedSignal>().Connect<&ProfileManagerTest::OnGasoline>(
                *this);
    }

    // The big amounts are passed as text, which lets a test start with balances no built-in
    // integer could hold, such as 30 digits of gold.
    static config::StartSettings Settings(const char* gold, const char* medals = "0", int gasoline = 0,
                                        int medalsProfit = 10) {
        config::StartSettings settings;
        settings.gold = gold;
        settings.medals = medals;
        settings.gasoline = gasoline;
        settings.medalsProfit = medalsProfit;
        return settings;
    }

    /// A new profile over the test's saves folder; the journal starts empty.
    ProfileManager& Start(const config::StartSettings& settings, bool withNight = true) {
        // Destroys the old profile first. Assigning over it would build the new one while the old
        // one still lived on the same storage and signals.
        profile.reset();
        // A null bookkeeping is a supported setup that one of the night tests uses; the tutorial
        // double is passed in either case.
        profile = std::make_unique<ProfileManager>(settings, storage, *signals, withNight ? &night : nullptr,
                                                   &tutorial);
        // The double still points at the profile destroyed above, so it has to be moved on to the
        // new one each time.
        night.profile = profile.get();
        // Cleared last, so entries from an earlier case in a loop do not show up in the next
        // comparison.
        journal.clear();
        return *profile;
    }

    ProfileManager& Start(const char* gold, const char* medals = "0", int gasoline = 0) {
        return Start(Settings(gold, medals, gasoline));
    }

    void OnGold() { Record("gold", profile->Gold().ToFullString()); }
    void OnMedals() { Record("medals", profile->Medals().ToFullString()); }
    void OnGasoline() { Record("gasoline", std::to_string(profile->Gasoline())); }

    // Reads the dirty flag while the signal is still being delivered. An entry with "dirty false"
    // followed by a dirty profile after the call is how the tests see that the mark comes after
    // the signal.
    void Record(const char* currency, const std::string& balance) {
        journal.push_back(
            fmt::format("{} changed ({} {}, dirty {})", currency, currency, balance, profile->IsDirty()));
    }

    // Members are built in this order and destroyed in reverse: storage needs the folder's path,
    // the doubles need the journal, and profile comes after everything it is given so that it goes
    // first.
    tests::TempFolder folder;
    engine::PersistentStorage storage{folder.Path()};
    std::unique_ptr<shared::Signals> signals = shared::Signals::BindAllSignals();
    Journal journal;
    NightBookkeepingDouble night{journal};
    TutorialDouble tutorial{journal};
    std::unique_ptr<ProfileManager> profile;

private:
    engine::Connection _goldChanged;
    engine::Connection _medalsChanged;
    engine::Connection _gasolineChanged;
};

TEST_F(ProfileManagerTest, ANewProfileHasTheStartValuesAndIsKnownToTheTutorial) {
    const ProfileManager& started = Start(Settings("123456789012345678901234567890", "7", 3, 12));

    EXPECT_EQ(started.Gold().ToFullString(), "123456789012345678901234567890");
    EXPECT_EQ(started.Medals(), InfInt(7));
    EXPECT_EQ(started.Gasoline(), 3);
    EXPECT_EQ(started.MedalsProfit(), 12);
    // Start hands the profile only the double, so this pointer can only come from the profile
    // passing itself to SetProfile.
    EXPECT_EQ(tutorial.profile, &started);
    EXPECT_FALSE(started.IsDirty());
}

// One addition or spending with the balances expected after it. Both amounts are passed in every
// case, but gold and medals use only amount and gasoline only amountInt, so some cases fill the
// other one to show that it is ignored.
struct ChangeCase {
    const char* description;
    shared::ResourceType type;
    const char* amount;
    int amountInt;
    const char* gold;
    const char* medals;
    int gasoline;
    /// Everything the change told others, in order: bookkeeping, tutorial steps, the changed signal.
    Journal told;
};

// The balance changes first, then the night bookkeeping and the tutorial hear of it, then the signal
// goes out, and only then is the profile marked dirty.
TEST_F(ProfileManagerTest, AddingChangesTheBalanceThenTellsTheOthersThenMarksTheSave) {
    // Each case starts from 900 gold, 10 medals and 4 gasoline. The tutorial steps follow the
    // balance reached, not the amount added: 300 more makes 1200 and completes the thousand, while
    // 9100 more makes exactly 10000 and completes both steps in one go.
    const ChangeCase cases[] = {
        {"gold 900 to 1200 reaches a thousand",
         shared::ResourceType::Gold,
         "300",
         0,
         "1200",
         "10",
         4,
         {"UpdateGoldNow 300 (gold 1200)", "CompleteTutorialStep CollectOneThousand",
          "gold changed (gold 1200, dirty false)"}},
        {"gold 900 to 999 stays below",
         shared::ResourceType::Gold,
         "99",
         0,
         "999",
         "10",
         4,
         {"UpdateGoldNow 99 (gold 999)", "gold changed (gold 999, dirty false)"}},
        {"gold 900 to exactly 10000 reaches both",
         shared::ResourceType::Gold,
         "9100",
         0,
         "10000",
         "10",
         4,
         {"UpdateGoldNow 9100 (gold 10000)", "CompleteTutorialStep CollectOneThousand",
          "CompleteTutorialStep CollectTenThousands", "gold changed (gold 10000, dirty false)"}},
        {"gold ignores the int amount",
         shared::ResourceType::Gold,
         "1",
         5000,
         "901",
         "10",
         4,
         {"UpdateGoldNow 1 (gold 901)", "gold changed (gold 901, dirty false)"}},
        {"medals tell neither the night nor the tutorial",
         shared::ResourceType::Medals,
         "5000",
         0,
         "900",
         "5010",
         4,
         {"medals changed (medals 5010, dirty false)"}},
        {"gasoline takes the int amount only",
         shared::ResourceType::Gasoline,
         "1000",
         3,
         "900",
         "10",
         7,
         {"gasoline changed (gasoline 7, dirty false)"}},
    };
    for (const ChangeCase& change : cases) {
        SCOPED_TRACE(change.description);
        // A new profile for each case keeps the amounts from adding up and starts with a clean
        // dirty flag, without which the check at the end of the loop would prove nothing.
        ProfileManager& changed = Start("900", "10", 4);

        changed.AddResource(change.type, InfInt(change.amount), change.amountInt);

        EXPECT_EQ(changed.Gold().ToFullString(), change.gold);
        EXPECT_EQ(changed.Medals().ToFullString(), change.medals);
        EXPECT_EQ(changed.Gasoline(), change.gasoline);
        EXPECT_EQ(journal, change.told);
        EXPECT_TRUE(changed.IsDirty());
    }
}

// Spending does not refuse a price that is too high: 500 from 300 gold leaves 0, not -200, and 5
// from 4 gasoline leaves -1. A buyer therefore has to ask CanSpendResource first. Each journal
// holds just the changed signal, as neither the night nor the tutorial hears of spending.
TEST_F(ProfileManagerTest, SpendingStopsBigBalancesAtZeroButLetsGasolineGoBelow) {
    const ChangeCase cases[] = {
        {"500 gold from 300",
         shared::ResourceType::Gold,
         "500",
         0,
         "0",
         "10",
         4,
         {"gold changed (gold 0, dirty false)"}},
        {"all the gold", shared::ResourceType::Gold, "300", 0, "0", "10", 4, {"gold changed (gold 0, dirty false)"}},
        {"some gold, no bookkeeping",
         shared::ResourceType::Gold,
         "100",
         999,
         "200",
         "10",
         4,
         {"gold changed (gold 200, dirty false)"}},
        {"more medals than there are",
         shared::ResourceType::Medals,
         "11",
         0,
         "300",
         "0",
         4,
         {"medals changed (medals 0, dirty false)"}},
        {"some medals",
         shared::ResourceType::Medals,
         "3",
         0,
         "300",
         "7",
         4,
         {"medals changed (medals 7, dirty false)"}},
        {"more gasoline than there is",
         shared::ResourceType::Gasoline,
         "0",
         5,
         "300",
         "10",
         -1,
         {"gasoline changed (gasoline -1, dirty false)"}},
    };
    for (const ChangeCase& change : cases) {
        SCOPED_TRACE(change.description);
        ProfileManager& changed = Start("300", "10", 4);

        changed.SpendResource(change.type, InfInt(change.amount), change.amountInt);

        EXPECT_EQ(changed.Gold().ToFullString(), change.gold);
        EXPECT_EQ(changed.Medals().ToFullString(), change.medals);
        EXPECT_EQ(changed.Gasoline(), change.gasoline);
        EXPECT_EQ(journal, change.told);
        EXPECT_TRUE(changed.IsDirty());
    }
}

// One profile carries through all the calls: gasoline 4 + 6 - 2 = 8, gold 300 + 700 = 1000, medals
// 10 - 4 = 6.
TEST_F(ProfileManagerTest, ShortFormsPassTheirAmountAsTheRightArgument) {
    ProfileManager& changed = Start("300", "10", 4);

    changed.AddResource(shared::ResourceType::Gasoline, 6);
    changed.AddResource(shared::ResourceType::Gold, InfInt(700));
    changed.SpendResource(shared::ResourceType::Gasoline, 2);
    changed.SpendResource(shared::ResourceType::Medals, InfInt(4));

    EXPECT_EQ(changed.Gasoline(), 8);
    EXPECT_EQ(changed.Gold(), InfInt(1000));
    EXPECT_EQ(changed.Medals(), InfInt(6));
    // Prices of 8 and 9 sit on either side of the balance. If the short form passed its number as
    // the big price, gasoline would ignore it and 9 would look affordable too.
    EXPECT_TRUE(changed.CanSpendResource(shared::ResourceType::Gasoline, 8));
    EXPECT_FALSE(changed.CanSpendResource(shared::ResourceType::Gasoline, 9));
    EXPECT_TRUE(changed.CanSpendResource(shared::ResourceType::Gold, InfInt(1000)));
    EXPECT_FALSE(changed.CanSpendResource(shared::ResourceType::Gold, InfInt(1001)));
}

TEST_F(ProfileManagerTest, CanSpendWhenTheBalanceCoversThePrice) {
    struct Case {
        const char* description;
        shared::ResourceType type;
        const char* price;
        // Weighed for gasoline only, as price is for gold and medals only.
        int priceInt;
        bool canSpend;
    };
    // Balances: 1000 gold, 10 medals, 4 gasoline.
    const Case cases[] = {
        {"exactly the gold", shared::ResourceType::Gold, "1000", 0, true},
        {"one gold short", shared::ResourceType::Gold, "1001", 0, false},
        {"gold ignores the int price", shared::ResourceType::Gold, "0", 5000, true},
        {"exactly the medals", shared::ResourceType::Medals, "10", 0, true},
        {"one medal short", shared::ResourceType::Medals, "11", 0, false},
        {"one gasoline short", shared::ResourceType::Gasoline, "0", 5, false},
        {"exactly the gasoline", shared::ResourceType::Gasoline, "0", 4, true},
        {"gasoline ignores the big price", shared::ResourceType::Gasoline, "1000000", 4, true},
    };
    // The check is const and changes nothing, so one profile serves all the cases.
    const ProfileManager& buyer = Start("1000", "10", 4);
    for (const Case& price : cases) {
        SCOPED_TRACE(price.description);
        EXPECT_EQ(buyer.CanSpendResource(price.type, InfInt(price.price), price.priceInt), price.canSpend);
    }
    // Start destroys the profile that buyer refers to, so buyer must not be used from here on.
    EXPECT_FALSE(Start("999").CanSpendResource(shared::ResourceType::Gold, InfInt(1000), 0));
}

TEST_F(ProfileManagerTest, OtherResourceTypesAreRejectedAndChangeNothing) {
    // The four operations that choose by resource type. Each is tried with each type below, 16
    // calls in all.
    const std::function<void(ProfileManager&, shared::ResourceType)> operations[] = {
        [](ProfileManager& p, shared::ResourceType type) { p.AddResource(type, InfInt(5), 5); },
        [](ProfileManager& p, shared::ResourceType type) { p.SpendResource(type, InfInt(5), 5); },
        [](ProfileManager& p, shared::ResourceType type) {
            static_cast<void>(p.CanSpendResource(type, InfInt(5), 5));
        },
        [](ProfileManager& p, shared::ResourceType type) { static_cast<void>(p.GetCurrencyString(type)); },
    };
    // The last one is made by casting a number instead of using a name, and has to be rejected in
    // the same way.
    const shared::ResourceType others[] = {shared::ResourceType::Unknown, shared::ResourceType::Box, shared::ResourceType::SuperBox,
                                   static_cast<shared::ResourceType>(3)};
    // One profile takes all the calls, so a change made by any of them before it threw would still
    // show in the checks after the loops.
    ProfileManager& untouched = Start("300", "10", 4);
    for (const auto& operation : operations) {
        for (const shared::ResourceType type : others) {
            SCOPED_TRACE(static_cast<int>(type));
            try {
                operation(untouched, type);
                // Reached only if nothing was thrown. It records the failure and lets the loops go
                // on to the other types.
                ADD_FAILURE() << "no error";
            } catch (const std::invalid_argument& error) {
                // Compared letter for letter, so the text has to stay exactly as the profile
                // spells it. An exception of another type would not be caught here.
                EXPECT_STREQ(error.what(), "There is now case instrunction for this resource type");
            }
        }
    }
    EXPECT_EQ(untouched.Gold(), InfInt(300));
    EXPECT_EQ(untouched.Medals(), InfInt(10));
    EXPECT_EQ(untouched.Gasoline(), 4);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(untouched.IsDirty());
}

TEST_F(ProfileManagerTest, CurrencyTexts) {
    struct Case {
        const char* gold;
        const char* medals;
        int gasoline;
        shared::ResourceType type;
        const char* text;
    };
    // Big balances are shortened, with a comma before the decimal: 1234 gives "1,2 K", a round
    // 3000000 gives "3 Mln", and 999 is still written out. Gasoline is written as a plain number,
    // whatever its size or sign.
    const Case cases[] = {
        {"1234", "0", 0, shared::ResourceType::Gold, "1,2 K"},      {"999", "0", 0, shared::ResourceType::Gold, "999"},
        {"0", "3000000", 0, shared::ResourceType::Medals, "3 Mln"}, {"0", "0", 1234, shared::ResourceType::Gasoline, "1234"},
        {"0", "0", -5, shared::ResourceType::Gasoline, "-5"},
    };
    for (const Case& currency : cases) {
        SCOPED_TRACE(currency.text);
        EXPECT_EQ(Start(currency.gold, currency.medals, currency.gasoline).GetCurrencyString(currency.type),
                  currency.text);
    }
}

TEST_F(ProfileManagerTest, ANightTurnsItsMedalsIntoTheNewCyclesGold) {
    ProfileManager& player = Start("1000000", "10");
    // Set after Start, which leaves both values alone. The 999 stands for the old cycle's earnings
    // and has to be gone afterwards.
    night.medalsFuture.Set(50);
    night.goldNow.Set(999);

    player.ResetOnNight();

    // The 10 medals held plus the night's 50. The same 50 then becomes the starting gold in place
    // of the old million.
    EXPECT_EQ(player.Medals(), InfInt(60));
    EXPECT_EQ(player.Gold(), InfInt(50));
    EXPECT_EQ(night.goldNow, InfInt(50)) << "the new cycle has earned the night's gold";
    // The order matters: were the new gold reported before ResetOnNight, the reset would wipe it
    // from goldNow. The gold signal goes out twice, once before the dirty mark and once after it,
    // and no medals signal is sent although the medals changed.
    EXPECT_EQ(journal, (Journal{"UpdateMedalsBeforeNight 10", "ResetOnNight", "UpdateMedalsAfterNight 60",
                                "UpdateGoldNow 50 (gold 50)", "gold changed (gold 50, dirty false)",
                                "gold changed (gold 50, dirty true)"}));
    EXPECT_TRUE(player.IsDirty());
}

// Without bookkeeping there is no source of future medals, so the 10 stay as they are and the gold
// drops to nothing. The gold signal still goes out twice.
TEST_F(ProfileManagerTest, ANightWithoutBookkeepingClearsTheGoldAndGivesNoMedals) {
    ProfileManager& player = Start(Settings("1000000", "10"), false);

    player.ResetOnNight();

    EXPECT_EQ(player.Medals(), InfInt(10));
    EXPECT_EQ(player.Gold(), InfInt::Zero);
    EXPECT_EQ(journal, (Journal{"gold changed (gold 0, dirty false)", "gold changed (gold 0, dirty true)"}));
}

TEST_F(ProfileManagerTest, TheProfileComesBackFromItsSave) {
    ProfileManager& first = Start(Settings("900", "10", 4, 12));
    first.AddResource(shared::ResourceType::Gold, InfInt("98765432109876543210"));
    first.AddResource(shared::ResourceType::Medals, InfInt(5));
    first.SpendResource(shared::ResourceType::Gasoline, 3);
    first.TryDump();

    // Reads the file itself, so the names and layout of the entries are checked apart from the
    // profile's own loading. Gasoline is 4 - 3 = 1.
    const auto saved = nlohmann::json::parse(*engine::Files::ReadAll(first.SaveFilePath()));
    EXPECT_EQ(first.SaveFilePath().filename().string(), "profile.json");
    EXPECT_EQ(saved.at("gasoline"), 1);
    EXPECT_EQ(saved.at("medalsProfit"), 12);
    EXPECT_TRUE(saved.at("gold").contains("value"));

    // Starts with other gold, medals and profit, so those values can only come back from the file;
    // a profit of 99 would mean the save was not used.
    ProfileManager& restarted = Start(Settings("1", "1", 1, 99));
    restarted.Initialize();
    // 98765432109876543210 plus the 900 from the start, too large for 64 bits, so it also shows
    // that no digits are lost on the way through the file.
    EXPECT_EQ(restarted.Gold().ToFullString(), "98765432109876544110");
    EXPECT_EQ(restarted.Medals(), InfInt(15));
    EXPECT_EQ(restarted.Gasoline(), 1);
    EXPECT_EQ(restarted.MedalsProfit(), 12);
    // Taking values from the save does not count as a change that needs saving.
    EXPECT_FALSE(restarted.IsDirty());
    restarted.Dispose();
}

TEST_F(ProfileManagerTest, ADamagedSaveKeepsTheBalancesReadBeforeTheDamage) {
    // In the first file the medals are text instead of an object, in the second they are absent.
    // The gasoline and profit after them are well formed, yet must not be taken, because reading
    // stops at the first bad entry.
    const char* const files[] = {
        R"({"gold": {"value": "5000", "modulo": 0}, "medals": "many", "gasoline": 9, "medalsProfit": 1})",
        R"({"gold": {"value": "5000", "modulo": 0}, "gasoline": 9, "medalsProfit": 1})",
    };
    for (const char* file : files) {
        SCOPED_TRACE(file);
        // A new capture for each file, so a message logged for the first cannot satisfy the check
        // for the second.
        tests::LogCapture log;
        ProfileManager& restarted = Start(Settings("1", "2", 3, 4));
        // Has to come before Initialize, which is what reads the save; building the profile in
        // Start does not need the file.
        engine::Files::WriteAtomically(restarted.SaveFilePath(), file);

        restarted.Initialize();

        // Gold was read before the bad entry and is kept, while the other three stay at their
        // start values of 2, 3 and 4.
        EXPECT_EQ(restarted.Gold(), InfInt(5000));
        EXPECT_EQ(restarted.Medals(), InfInt(2));
        EXPECT_EQ(restarted.Gasoline(), 3);
        EXPECT_EQ(restarted.MedalsProfit(), 4);
        EXPECT_NE(log.Text().find("profile.json"), std::string::npos) << log.Text();
        restarted.Dispose();
    }
}

TEST_F(ProfileManagerTest, BalancesOutsideTheirRangeAreAnErrorOfThatEntry) {
    // The file to load, the entry the log has to name, and the balances expected afterwards: those
    // from the file up to the bad entry, the start values from there on.
    struct BadValueCase {
        const char* description;
        const char* file;
        const char* named;
        const char* gold;
        const char* medals;
        int gasoline;
    };
    // The bad entry moves one place further each time. With negative gold nothing is taken, so the
    // medals stay 2 although the file has a valid 6; with a negative profit everything before it
    // is taken.
    const BadValueCase cases[] = {
        {"negative gold", R"({"gold": {"value": "-5000", "modulo": 0}, "medals": {"value": "6", "modulo": 0}})",
         "\"gold\"", "1", "2", 3},
        {"negative medals", R"({"gold": {"value": "5000", "modulo": 0}, "medals": {"value": "-6", "modulo": 0}})",
         "\"medals\"", "5000", "2", 3},
        {"negative gasoline",
         R"({"gold": {"value": "5000", "modulo": 0}, "medals": {"value": "6", "modulo": 0}, "gasoline": -1})",
         "\"gasoline\"", "5000", "6", 3},
        {"negative medals profit",
         R"({"gold": {"value": "5000", "modulo": 0}, "medals": {"value": "6", "modulo": 0}, "gasoline": 9,
             "medalsProfit": -10})",
         "\"medalsProfit\"", "5000", "6", 9},
    };
    for (const BadValueCase& badValue : cases) {
        SCOPED_TRACE(badValue.description);
        tests::LogCapture log;
        ProfileManager& restarted = Start(Settings("1", "2", 3, 4));
        engine::Files::WriteAtomically(restarted.SaveFilePath(), badValue.file);

        restarted.Initialize();

        EXPECT_EQ(restarted.Gold().ToFullString(), badValue.gold);
        EXPECT_EQ(restarted.Medals().ToFullString(), badValue.medals);
        EXPECT_EQ(restarted.Gasoline(), badValue.gasoline);
        // Holds in each case, because the profit is read last and is either never reached or
        // refused itself.
        EXPECT_EQ(restarted.MedalsProfit(), 4);
        // The quotes are part of the text searched for, so "medals" is not found inside
        // "medalsProfit".
        EXPECT_NE(log.Text().find(badValue.named), std::string::npos) << log.Text();
        restarted.Dispose();
    }
}

TEST_F(ProfileManagerTest, GasolineStopsAtTheIntRangeInsteadOfWrappingAround) {
    ProfileManager& changed = Start("0", "0", std::numeric_limits<int>::max() - 1);

    // One below the maximum plus 5 would overflow an int; the balance stops at the maximum.
    changed.AddGasoline(5);
    EXPECT_EQ(changed.Gasoline(), std::numeric_limits<int>::max());
    // Spending a negative amount adds. The smallest int has no positive counterpart in an int, so
    // negating the amount before adding it would overflow here.
    changed.SpendResource(shared::ResourceType::Gasoline, std::numeric_limits<int>::min());
    EXPECT_EQ(changed.Gasoline(), std::numeric_limits<int>::max());
    // Goes down in steps: the maximum less itself is 0, less the maximum again is one above the
    // minimum, and the last 5 would pass the minimum but stop there.
    changed.SpendResource(shared::ResourceType::Gasoline, std::numeric_limits<int>::max());
    changed.SpendResource(shared::ResourceType::Gasoline, std::numeric_limits<int>::max());
    changed.SpendResource(shared::ResourceType::Gasoline, 5);
    EXPECT_EQ(changed.Gasoline(), std::numeric_limits<int>::min());
}

TEST_F(ProfileManagerTest, TheAddSignalsReachTheProfileOnlyBetweenInitializeAndDispose) {
    ProfileManager& player = Start("100", "10", 4);
    // Fires the three add signals directly, without going through the profile, so a balance moves
    // only if the profile is listening.
    auto fireAll = [this] {
        signals->Get<shared::ProfileAddGoldSignal>().Fire(InfInt(250));
        signals->Get<shared::ProfileAddMedalsSignal>().Fire(InfInt(3));
        signals->Get<shared::ProfileAddGasolineSignal>().Fire(2);
    };
    // Start has built the profile but not initialized it, so the 250 gold goes unheard.
    fireAll();
    EXPECT_EQ(player.Gold(), InfInt(100));

    player.Initialize();
    fireAll();
    // 100 + 250 gold, 10 + 3 medals and 4 + 2 gasoline: each signal arrives once and reaches its
    // own currency.
    EXPECT_EQ(player.Gold(), InfInt(350));
    EXPECT_EQ(player.Medals(), InfInt(13));
    EXPECT_EQ(player.Gasoline(), 6);

    player.Dispose();
    // A second Dispose has to be harmless, and the signals fired after it must leave the balances
    // where they were.
    player.Dispose();
    fireAll();
    EXPECT_EQ(player.Gold(), InfInt(350));
    EXPECT_EQ(player.Medals(), InfInt(13));
    EXPECT_EQ(player.Gasoline(), 6);
}

// Every hit pays gold through the signal, so once the balance has grown to its size this path
// must not allocate.
TEST(ProfileManagerHotPath, GoldFromHitsAllocatesNothing) {
    tests::TempFolder folder;
    const engine::PersistentStorage storage{folder.Path()};
    const std::unique_ptr<shared::Signals> signals = shared::Signals::BindAllSignals();
    config::StartSettings settings;
    settings.gold = "123456789012345678901234567890";
    ProfileManager profile(settings, storage, *signals, nullptr, nullptr);
    profile.Initialize();
    const InfInt hit("98765432109876543210");
    auto& addGold = signals->Get<shared::ProfileAddGoldSignal>();
    // One hit before counting, so that whatever the first addition has to allocate is already in
    // place.
    addGold.Fire(hit);

    // Counting begins here, after the setup. The 1000 hits add about 10 to the power of 23 to a
    // balance of 30 digits, which therefore does not grow longer and needs no more room.
    const tests::AllocationCounter allocations;
    for (int i = 0; i < 1000; ++i) {
        addGold.Fire(hit);
    }

    // Read before Dispose, so that nothing done while shutting down is counted.
    EXPECT_EQ(allocations.Count(), 0U);
    profile.Dispose();
}

}  // namespace
}  // namespace gravetap::save
