// Only the eight animals have controllers of their own (the builder's tests check each one's type);
// every other fighter is refused, so that no defender is put together without its row of states.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/enums/EnumNames.h"
#include "tests/combat/DefenderFieldRig.h"

namespace gravetap::combat {
namespace {

using DefenderControllersTest = rig::DefenderField;

TEST_F(DefenderControllersTest, RefusesEveryFighterThatIsNotAnAnimal) {
    for (const shared::Character other : {shared::Character::Hand, shared::Character::Tankist,
                                          shared::Character::Tank, shared::Character::All}) {
        SCOPED_TRACE(engine::EnumName(other));
        EXPECT_THROW(static_cast<void>(Build(other)), std::invalid_argument);
    }
}

}  // namespace
}  // namespace gravetap::combat
