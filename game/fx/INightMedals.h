// What the medal shower needs of the night: the medals the player had before it and what it paid.
// The night manager implements it.
#pragma once

namespace gravetap::bignum {
class InfInt;
}

namespace gravetap::fx {

class INightMedals {
public:
    virtual ~INightMedals() = default;
    [[nodiscard]] virtual const bignum::InfInt& MedalsBeforeNight() const noexcept = 0;
    [[nodiscard]] virtual const bignum::InfInt& MedalsForNight() const noexcept = 0;

protected:
    INightMedals() = default;
    INightMedals(const INightMedals&) = default;
    INightMedals& operator=(const INightMedals&) = default;
};

}  // namespace gravetap::fx
