// Where flying medals land: the HUD's medal icon, and the counter each arrival sets. The HUD
// implements it.
#pragma once

namespace gravetap::bignum {
class InfInt;
}
namespace gravetap::engine {
class RectTransform;
}

namespace gravetap::fx {

class IMedalsCounter {
public:
    virtual ~IMedalsCounter() = default;
    virtual void SetMedalsLabel(const bignum::InfInt& medals) = 0;
    [[nodiscard]] virtual engine::RectTransform& MedalsIcon() = 0;

protected:
    IMedalsCounter() = default;
    IMedalsCounter(const IMedalsCounter&) = default;
    IMedalsCounter& operator=(const IMedalsCounter&) = default;
};

}  // namespace gravetap::fx
