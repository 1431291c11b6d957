// The fighter's arithmetic: damage in a fixed order in reused scratch numbers, the cooldown with its
// millisecond rounding, level-ups with milestones and price growth, bought upgrades, the night and
// the save entry.
#include "game/combat/CharModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include "game/save/SaveJson.h"
#include "game/shared/Helper.h"

namespace gravetap::combat {

using bignum::InfInt;
using engine::TimeSpan;
using shared::UpgradeType;

// _data stays null until Init, UpdateInfo or Deserialize sets it, and SetWeapon, CalculateCooldown
// and Upgrade dereference it without a check, so one of those three has to come first.
CharModel::CharModel(const Services& services)
    : _services(services), _lastShotTime(services.clock.UtcNow()) {}

std::unique_ptr<CharModel> CharModel::Factory::Create() const { return std::make_unique<CharModel>(_services); }

// ---- hire and balance row --------------------------------------------------------------------------

void CharModel::Init(shared::Character character) {
    // The row is referenced, not copied, so the character config must outlive the model.
    _data = &_services.characters.GetCharacterData(character);
    _upgradePrice.Set(_data->UpgradePriceBase());
}

void CharModel::OnBuyCharacter(const config::WeaponData& weapon, std::string_view equip) {
    // Goes first because it throws on a foreign weapon, and at this point nothing of the fighter
    // has changed yet.
    SetWeapon(weapon);
    _isPurchased = true;
    _nextMacroUpgrade = _services.upgrades.GetNextMacroUpgrade(1);
    _lastShotTime = _services.clock.UtcNow();
    _equipment = equip;
    // Both calculations read fields set above: the cooldown may come from the weapon, and the
    // damage depends on weapon and equipment. Moved higher, they would use the values of the
    // previous hire.
    CalculateCooldown();
    RefreshDamage();
}

void CharModel::SetWeapon(const config::WeaponData& weapon) {
    const int index = _data->GetWeaponIndex(weapon);
    if (index < 0) {
        // The save stores the index, so a foreign weapon could never be restored.
        throw std::invalid_argument(fmt::format("weapon \"{}\" is not a weapon of {}", weapon.id,
                                                engine::EnumName(_data->Character())));
    }
    // Pointer and index are written together and only after the check, so the weapon in use and
    // the index that goes into the save always agree.
    _weapon = &weapon;
    _weaponIndex = index;
}

// ---- damage and cooldown -----------------------------------------------------------------------------

const InfInt& CharModel::CalculateDamage(int level) {
    // An alias, not a copy: MultiplyByGrade works on the same scratch number, so the partial
    // product has to be in it before the grades are applied.
    InfInt& damage = _tempBigNumber;
    if (_weapon == nullptr) {
        // Not hired yet: the damage is computed again at the hire.
        return damage.Set(0);
    }
    // A plain product: base 10, level 3, weapon bonus 2 and multipliers 4 and 5 give 10 * 3 * 2 *
    // 4 * 5 = 1200.
    damage.Set(_data->DamageBase())
        .Multiply(level)
        .Multiply(_weapon->damageBonus)
        .Multiply(_gasolineMultiProfitMultiplier)
        .Multiply(_multiProfitMultiplier);
    const InfInt& medals = _services.profile.Medals();
    if (!medals.IsZero()) {
        // The medal share is worked out in the second scratch number because the first still holds
        // the product it is added to. It is taken after level, weapon and multipliers and added
        // before the grades, so all of them scale it.
        _tmpBigNumber.Set(damage).Multiply(medals).MultiplyInPercents(_services.profile.MedalsProfit());
        damage.Add(_tmpBigNumber);
    }
    MultiplyByGrade(_weapon->id);
    if (!_equipment.empty()) {
        MultiplyByGrade(_equipment);
    }
    return damage;
}

void CharModel::MultiplyByGrade(std::string_view puzzleId) {
    const std::optional<combat::PuzzleGrade> grade = _services.puzzles.GetPuzzleGrade(puzzleId);
    // An item without a grade, or with one below Bronze, leaves the damage as it is.
    if (grade && grade->level >= shared::PuzzleLevel::Bronze) {
        _tempBigNumber.Multiply(grade->damageMultiplier);
    }
}

// Copies the result out of the scratch number, so _damage survives later calculations such as
// GetDamageBonus. The call is virtual, so a derived model's own formula is used.
void CharModel::RefreshDamage() { _damage.Set(CalculateDamage(_level)); }

const InfInt& CharModel::GetDamageBonus() {
    const InfInt& next = CalculateDamage(_level + 1);
    // An override may return a number of its own. It is copied first, because the subtraction
    // below works in place and must not alter that number.
    if (&next != &_tempBigNumber) {
        _tempBigNumber.Set(next);
    }
    // Relies on _damage being current for _level. With base 10 and no other bonuses, level 3 has
    // 30 and level 4 has 40, so the bonus is 10.
    return _tempBigNumber.SubStract(_damage);
}

void CharModel::CalculateCooldown() {
    float seconds = _data->CooldownSeconds();
    // The row's own cooldown wins; the weapon's counts only where the row has exactly 0.
    if (seconds == 0.0F && _weapon != nullptr) {
        seconds = _weapon->cooldown;
    }
    _cooldown = TimeSpan::FromSeconds(seconds);
    // The division starts from the base value each time, not from the last result, so repeated
    // calls do not shorten the cooldown further. 1.5 s at a speed-up of 3 gives 500 ms.
    _cooldown = TimeSpan::FromMilliseconds(_cooldown.TotalMilliseconds() / _speedUpMultiplier);
    // A quotient too small to represent, or a base of 0, ends up as one tick, so the cooldown
    // stays positive after every calculation.
    if (_cooldown <= TimeSpan::Zero()) {
        _cooldown = TimeSpan::FromTicks(1);
    }
}

int CharModel::SaturatingProduct(int factor, int parameter) noexcept {
    // Milestones every hundred levels multiply without end; past the int range the cooldown is one
    // tick anyway.
    const std::int64_t product = std::int64_t{factor} * parameter;
    constexpr std::int64_t high = std::numeric_limits<int>::max();
    constexpr std::int64_t low = std::numeric_limits<int>::min();
    return static_cast<int>(product > high ? high : product < low ? low : product);
}

// ---- levels and upgrades -----------------------------------------------------------------------------

void CharModel::Upgrade() {
    // The tank levels up with every upgrade bought; the milestone arithmetic needs room above it.
    _level = std::min(_level + 1, MaxLevel);
    // A fighter that was never hired has no milestone yet; it gets its first at the hire.
    if (_nextMacroUpgrade && _level >= _nextMacroUpgrade->requiredLevel) {
        const int reachedLevel = _nextMacroUpgrade->requiredLevel;
        ApplyMacroUpgrade();
        // Keeps the milestone's own level, not the current one; the save stores it and Deserialize
        // finds the next milestone from it.
        _prevMacroUpgradeLevel = reachedLevel;
        // Replaced only after the reached milestone has been applied, because ApplyMacroUpgrade
        // reads its type and parameter from this field. One call applies at most one milestone.
        _nextMacroUpgrade = _services.upgrades.GetNextMacroUpgrade(_level);
    }
    // Needed without a milestone too, since the level itself is a factor of the damage.
    RefreshDamage();
    // Applied to the current price, not the base price, so the growth compounds from level to
    // level.
    _upgradePrice.MultiplyInPercents(_data->UpgradePriceMultiplier());
}

void CharModel::ApplyMacroUpgrade() {
    if (!_nextMacroUpgrade) {
        return;
    }
    // Types other than these two change nothing here, yet Upgrade still counts the milestone as
    // reached.
    switch (_nextMacroUpgrade->upgradeType) {
        case UpgradeType::MultiProfit:
            _multiProfitMultiplier.Multiply(_nextMacroUpgrade->parameter);
            RefreshDamage();
            break;
        case UpgradeType::SpeedUp:
            _speedUpMultiplier = SaturatingProduct(_speedUpMultiplier, _nextMacroUpgrade->parameter);
            CalculateCooldown();
            break;
        default:
            break;
    }
}

void CharModel::ApplyUpgrade(const config::UpgradeBalanceData& upgrade) {
    switch (upgrade.UpgradeType) {
        case UpgradeType::MultiProfit: {
            // The way of payment decides how long the bonus lasts, as ResetOnNight resets only the
            // other multiplier. A gasoline x2 and another x3 give x6 now and x2 after the night.
            InfInt& multiplier = upgrade.PriceType == shared::ResourceType::Gasoline ? _gasolineMultiProfitMultiplier
                                                                                   : _multiProfitMultiplier;
            multiplier.Multiply(upgrade.Parameter);
            // Before the hire only the multiplier is kept; OnBuyCharacter then calculates damage
            // and cooldown with it.
            if (_isPurchased) {
                RefreshDamage();
            }
            break;
        }
        case UpgradeType::SpeedUp:
            _speedUpMultiplier = SaturatingProduct(_speedUpMultiplier, upgrade.Parameter);
            if (_isPurchased) {
                CalculateCooldown();
            }
            break;
        case UpgradeType::Upgrade:
            // Each pass is a full Upgrade, so milestones crossed on the way are applied and the
            // price grows every time. A parameter of 0 or less does nothing.
            for (int i = 0; i < upgrade.Parameter; ++i) {
                Upgrade();
            }
            break;
        default:
            break;
    }
}

int CharModel::GetNextMacroUpgradeLevel() const noexcept {
    return _nextMacroUpgrade ? _nextMacroUpgrade->requiredLevel : 0;
}

// CalculateDamage asks for the grades afresh each time, so recalculating is enough to pick up a
// new one.
void CharModel::OnPuzzleUpgraded() { RefreshDamage(); }

// ---- shot timing -------------------------------------------------------------------------------------

TimeSpan CharModel::GetTimeToShot() const noexcept {
    if (_cooldown <= TimeSpan::Zero()) {
        return TimeSpan::Zero();
    }
    // In ticks rather than milliseconds: the same quotient, without a zero divisor for a one-tick cooldown.
    const std::int64_t elapsed = (_services.clock.UtcNow() - _lastShotTime).Ticks();
    const std::int64_t cooldown = _cooldown.Ticks();
    // Division truncates toward zero, so a negative elapsed time, from a clock set back, gives
    // zero or negative periods. With a cooldown of 100 ticks, 30 elapsed leave 70, while -250
    // gives -2 periods and a wait of (-2 + 1) * 100 + 250 = 150.
    const std::int64_t periods = elapsed / cooldown;
    if (periods >= 1) {
        return TimeSpan::Zero();
    }
    return TimeSpan::FromTicks((periods + 1) * cooldown - elapsed);
}

void CharModel::OnShotPerformed() noexcept { _lastShotTime = _services.clock.UtcNow(); }

// ---- night -------------------------------------------------------------------------------------------

void CharModel::ResetOnNight() {
    if (!_isPurchased) {
        return;
    }
    _damage.Set(_data->DamageBase());
    _upgradePrice.Set(_data->UpgradePriceBase());
    _multiProfitMultiplier.Set(1);
    _speedUpMultiplier = 1;
    _level = 1;
    _prevMacroUpgradeLevel = 0;
    _lastShotTime = _services.clock.UtcNow();
    // The Hand stays in play, so its derived values are calculated at once from the reset fields.
    // The others wait for OnBuyCharacter, which does the same but keeps level, price and
    // multipliers; that is why those are reset above for everyone.
    if (_data->Character() == shared::Character::Hand) {
        CalculateCooldown();
        RefreshDamage();
        _nextMacroUpgrade = _services.upgrades.GetNextMacroUpgrade(1);
    } else {
        _isPurchased = false;
    }
}

// ---- save entry --------------------------------------------------------------------------------------

nlohmann::json CharModel::Serialize() const {
    nlohmann::json saved = nlohmann::json::object();
    saved["isPurchased"] = _isPurchased;
    // The flag alone is enough here, since Deserialize reads nothing further when it is false.
    if (!_isPurchased) {
        return saved;
    }
    // Damage, cooldown and next milestone are left out because Deserialize derives them from the
    // fields saved here.
    saved["upgrade"] = _upgradePrice.Serialize();
    saved["character"] = engine::EnumName(_data->Character());
    saved["weapon"] = _weaponIndex;
    saved["level"] = _level;
    saved["prevMacroLevel"] = _prevMacroUpgradeLevel;
    saved["likes"] = _likes;
    saved["multiProfitMultiplier"] = _multiProfitMultiplier.Serialize();
    saved["gasMultiProfitMultiplier"] = _gasolineMultiProfitMultiplier.Serialize();
    saved["speedUpMultiplier"] = _speedUpMultiplier;
    saved["lastShotTime"] = shared::Helper::ToUnixTimeMs(_lastShotTime);
    if (!_equipment.empty()) {
        saved["equip"] = _equipment;
    }
    return saved;
}

void CharModel::Deserialize(const nlohmann::json& saved) {
    if (!save::SaveJson::ReadBool(saved, "isPurchased")) {
        return;
    }
    // Everything is read before anything is changed: a hired fighter without a weapon would fail
    // at its first shot.
    InfInt upgradePrice;
    save::SaveJson::ReadNonNegativeInfInt(saved, "upgrade", upgradePrice);
    const shared::Character character =
        shared::Helper::ParseEnum(save::SaveJson::ReadString(saved, "character"), shared::Character::Hand, false);
    // The row follows the saved name and replaces whatever Init had set.
    const config::CharacterBalanceData& data = _services.characters.GetCharacterData(character);
    const int weaponIndex = save::SaveJson::ReadInt(saved, "weapon");
    const config::WeaponData* weapon = data.GetWeaponData(weaponIndex);
    if (weapon == nullptr) {
        throw std::out_of_range(
            fmt::format("saved weapon {} of {} is out of range", weaponIndex, engine::EnumName(character)));
    }
    const int level = save::SaveJson::ReadIntInRange(saved, "level", 1, MaxLevel);
    // Bounded by the level just read, so a milestone above the fighter's level is rejected.
    const int prevMacroLevel = save::SaveJson::ReadIntInRange(saved, "prevMacroLevel", 0, level);
    const int likes = save::SaveJson::ReadIntInRange(saved, "likes", 0, std::numeric_limits<int>::max());
    InfInt multiProfit;
    save::SaveJson::ReadNonNegativeInfInt(saved, "multiProfitMultiplier", multiProfit);
    InfInt gasolineMultiProfit;
    save::SaveJson::ReadNonNegativeInfInt(saved, "gasMultiProfitMultiplier", gasolineMultiProfit);
    // The cooldown is divided by it.
    const int speedUp = save::SaveJson::ReadIntInRange(saved, "speedUpMultiplier", 1, std::numeric_limits<int>::max());
    const engine::DateTime lastShotTime = save::SaveJson::ReadTime(saved, "lastShotTime");
    std::string equipment = saved.contains("equip") ? save::SaveJson::ReadString(saved, "equip") : std::string();
    // Looked up while the model is still untouched, so a failure here leaves the fighter as it
    // was.
    const config::MacroUpgradeInfo nextMacroUpgrade = _services.upgrades.GetNextMacroUpgrade(prevMacroLevel);

    _isPurchased = true;
    _upgradePrice = std::move(upgradePrice);
    _data = &data;
    _weapon = weapon;
    _weaponIndex = weaponIndex;
    _level = level;
    _prevMacroUpgradeLevel = prevMacroLevel;
    _nextMacroUpgrade = nextMacroUpgrade;
    _likes = likes;
    _multiProfitMultiplier = std::move(multiProfit);
    _gasolineMultiProfitMultiplier = std::move(gasolineMultiProfit);
    _speedUpMultiplier = speedUp;
    _lastShotTime = lastShotTime;
    _equipment = std::move(equipment);
    // Has to follow all the assignments, as it reads the restored row, weapon and speed-up; the
    // damage below also needs level, multipliers and equipment.
    CalculateCooldown();
    RefreshDamage();
}

}  // namespace gravetap::combat
