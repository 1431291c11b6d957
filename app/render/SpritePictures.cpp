// Flat icons from a few shapes each, in the colours the game uses for its kinds and defenders. A
// picture whose look is not fixed by the game (a weapon, an upgrade) takes a colour from its name,
// so every item keeps its own colour from run to run.
#include "app/render/SpritePictures.h"

#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <string>

#include "game/ui/KindPalettes.h"

namespace gravetap::app::SpritePictures {

namespace {

using Colour = glm::vec4;

// Turns a name with slashes into a finished picture. Paint splits the name, picks a drawing
// function by the first part and lets it stack shapes on one painter, each covering what lies
// below. Colours come from the palette passed in, from fixed values here, or from a hash of the
// name. An unknown group or interface item and a malformed puzzle name give no picture; the other
// groups draw a default look for an item they do not know.
constexpr Colour Ink{0.10F, 0.09F, 0.12F, 1.0F};
constexpr Colour White{1.0F, 1.0F, 1.0F, 1.0F};
constexpr Colour Gold{0.96F, 0.76F, 0.19F, 1.0F};
constexpr Colour DarkGold{0.72F, 0.50F, 0.08F, 1.0F};

// The parts are views into the name that was split, so that string must outlive them.
struct Name {
    std::string_view group;
    std::string_view item;
    std::string_view variant;
};

// Cuts at the first two slashes only and leaves later ones in the variant:
// "puzzle/weapon/x/part/3of9" gives "puzzle", "weapon" and "x/part/3of9". Parts that are not there
// stay empty.
Name Split(std::string_view name) {
    Name parts;
    const std::size_t first = name.find('/');
    parts.group = name.substr(0, first);
    if (first == std::string_view::npos) {
        return parts;
    }
    const std::string_view rest = name.substr(first + 1);
    const std::size_t second = rest.find('/');
    parts.item = rest.substr(0, second);
    if (second != std::string_view::npos) {
        parts.variant = rest.substr(second + 1);
    }
    return parts;
}

// Used when the palette is null or has no look for the kind. A name not listed gets Basic's colour
// and no error.
Colour BuiltInKindColour(std::string_view kind) {
    if (kind == "Acid") return {0.52F, 0.86F, 0.20F, 1.0F};
    if (kind == "Armor") return {0.66F, 0.70F, 0.78F, 1.0F};
    if (kind == "Electro") return {0.35F, 0.72F, 1.0F, 1.0F};
    if (kind == "Fire") return {1.0F, 0.47F, 0.16F, 1.0F};
    return {0.93F, 0.90F, 0.82F, 1.0F};  // Basic
}

// Folds "no palette" and "kind not in the palette" into one null, so callers need a single test.
const ui::KindLook* FindLook(const ui::KindPalette* palette, std::string_view kind) {
    return palette != nullptr ? palette->Find(kind) : nullptr;
}

Colour KindColour(const ui::KindPalette* palette, std::string_view kind) {
    const ui::KindLook* look = FindLook(palette, kind);
    return look != nullptr ? Colour{look->colour, 1.0F} : BuiltInKindColour(kind);
}

/// A steady colour for a name: a hue from its hash, kept bright.
Colour NameColour(std::string_view name) {
    const std::size_t hash = std::hash<std::string_view>{}(name);
    // The hash picks a degree on the colour wheel, and dividing by 60 makes it a sector number
    // plus a fraction. A remainder of 90 gives 1.5: sector 1, half way through.
    const float hue = static_cast<float>(hash % 360U) / 60.0F;
    // The middle channel rises and falls between 0 and 1 from sector to sector, so hues join
    // without a jump. For hue 1.5 it is 1 - |1.5 - 1| = 0.5, and the pure colour is {0.5, 1, 0}.
    const float x = 1.0F - std::abs(std::fmod(hue, 2.0F) - 1.0F);
    const std::array<Colour, 6> wheel{Colour{1, x, 0, 1}, Colour{x, 1, 0, 1}, Colour{0, 1, x, 1},
                                      Colour{0, x, 1, 1}, Colour{x, 0, 1, 1}, Colour{1, 0, x, 1}};
    const Colour pure = wheel[static_cast<std::size_t>(hue) % 6U];
    // Squeezes each channel into 0.25 to 0.90, so no name comes out black or as bright as the
    // white details drawn on top. {0.5, 1, 0} becomes {0.575, 0.9, 0.25}.
    return Colour{0.25F + 0.65F * pure.r, 0.25F + 0.65F * pure.g, 0.25F + 0.65F * pure.b, 1.0F};
}

Colour Darker(const Colour& colour, float factor = 0.6F) {
    return Colour{colour.r * factor, colour.g * factor, colour.b * factor, colour.a};
}

// Ten corners clockwise from the top, tips at distance r alternating with notches at about 0.4 r.
// The lower tips reach only 0.81 r down, so callers place the centre slightly low to make the star
// look centred.
void Star(SpritePainter& p, glm::vec2 c, float r, const Colour& colour) {
    p.Polygon({{c.x, c.y - r},
               {c.x + r * 0.24F, c.y - r * 0.32F},
               {c.x + r * 0.95F, c.y - r * 0.31F},
               {c.x + r * 0.38F, c.y + r * 0.12F},
               {c.x + r * 0.59F, c.y + r * 0.81F},
               {c.x, c.y + r * 0.4F},
               {c.x - r * 0.59F, c.y + r * 0.81F},
               {c.x - r * 0.38F, c.y + r * 0.12F},
               {c.x - r * 0.95F, c.y - r * 0.31F},
               {c.x - r * 0.24F, c.y - r * 0.32F}},
              colour);
}

// ---- damage kinds ---------------------------------------------------------------------------------

/// The kind's own shape, white on a dark disc, so the kind reads without its colour.
void Marker(SpritePainter& p, ui::KindMarker marker, glm::vec2 c, float r) {
    // Leaves before the disc is drawn, so a kind without a marker gets no empty dark spot.
    if (marker == ui::KindMarker::None) {
        return;
    }
    p.Circle(c, r, Ink);
    // Keeps the shapes inside the disc: the farthest corners, the triangle's lower ones, lie about
    // 0.79 r from the centre.
    const float s = r * 0.62F;
    switch (marker) {
        case ui::KindMarker::Circle:
            p.Circle(c, s, White);
            break;
        case ui::KindMarker::Square:
            p.RoundedRect({c.x - s * 0.8F, c.y - s * 0.8F}, {c.x + s * 0.8F, c.y + s * 0.8F}, 0.0F, White);
            break;
        case ui::KindMarker::Triangle:
            p.Polygon({{c.x, c.y - s}, {c.x + s, c.y + s * 0.8F}, {c.x - s, c.y + s * 0.8F}}, White);
            break;
        case ui::KindMarker::Diamond:
            p.Polygon({{c.x, c.y - s}, {c.x + s, c.y}, {c.x, c.y + s}, {c.x - s, c.y}}, White);
            break;
        case ui::KindMarker::Cross:
            // Two crossing bars; both are opaque white, so their overlap does not show.
            p.Polygon({{c.x - s, c.y - s * 0.3F}, {c.x + s, c.y - s * 0.3F}, {c.x + s, c.y + s * 0.3F},
                       {c.x - s, c.y + s * 0.3F}},
                      White);
            p.Polygon({{c.x - s * 0.3F, c.y - s}, {c.x + s * 0.3F, c.y - s}, {c.x + s * 0.3F, c.y + s},
                       {c.x - s * 0.3F, c.y + s}},
                      White);
            break;
        case ui::KindMarker::None:
            break;
    }
}

// Draws within the square reaching r to each side of c, so callers can place the mark at any size.
// A kind without a branch of its own gets the bullet.
void KindMark(SpritePainter& p, const ui::KindPalette* palette, std::string_view kind, glm::vec2 c, float r) {
    const Colour colour = KindColour(palette, kind);
    if (kind == "Fire") {
        // The circle is the round base and the triangle the tip. The triangle's foot is as wide as
        // the circle and lies near its middle, so the two read as one flame; the Acid drop is
        // built the same way.
        p.Circle({c.x, c.y + r * 0.3F}, r * 0.55F, colour);
        p.Polygon({{c.x - r * 0.55F, c.y + r * 0.25F}, {c.x, c.y - r}, {c.x + r * 0.55F, c.y + r * 0.25F}}, colour);
        // The bright core is fixed and stays the same under any palette.
        p.Circle({c.x, c.y + r * 0.42F}, r * 0.28F, Colour{1.0F, 0.85F, 0.3F, 1.0F});
    } else if (kind == "Acid") {
        p.Circle({c.x, c.y + r * 0.32F}, r * 0.6F, colour);
        p.Polygon({{c.x - r * 0.58F, c.y + r * 0.18F}, {c.x, c.y - r}, {c.x + r * 0.58F, c.y + r * 0.18F}}, colour);
        p.Circle({c.x - r * 0.2F, c.y + r * 0.2F}, r * 0.14F, White);
    } else if (kind == "Electro") {
        p.Polygon({{c.x + r * 0.15F, c.y - r},
                   {c.x - r * 0.6F, c.y + r * 0.1F},
                   {c.x - r * 0.05F, c.y + r * 0.1F},
                   {c.x - r * 0.2F, c.y + r},
                   {c.x + r * 0.6F, c.y - r * 0.15F},
                   {c.x + r * 0.05F, c.y - r * 0.15F}},
                  colour);
    } else if (kind == "Armor") {
        p.Polygon({{c.x - r * 0.75F, c.y - r * 0.75F},
                   {c.x + r * 0.75F, c.y - r * 0.75F},
                   {c.x + r * 0.7F, c.y + r * 0.15F},
                   {c.x, c.y + r},
                   {c.x - r * 0.7F, c.y + r * 0.15F}},
                  colour);
        p.Polygon({{c.x - r * 0.1F, c.y - r * 0.55F}, {c.x + r * 0.1F, c.y - r * 0.55F}, {c.x + r * 0.1F, c.y + r * 0.6F},
                   {c.x - r * 0.1F, c.y + r * 0.6F}},
                  Darker(colour));
    } else {
        // A bullet standing up.
        p.RoundedRect({c.x - r * 0.32F, c.y - r * 0.55F}, {c.x + r * 0.32F, c.y + r * 0.9F}, r * 0.12F,
                      Colour{0.80F, 0.56F, 0.24F, 1.0F});
        // Only the tip takes the kind's colour; the case is always brass. The tip must come after
        // the case, whose upper end it paints over.
        p.Circle({c.x, c.y - r * 0.45F}, r * 0.32F, colour);
        p.RoundedRect({c.x - r * 0.32F, c.y - r * 0.5F}, {c.x + r * 0.32F, c.y - r * 0.3F}, 0.0F, colour);
    }
}

void DamageIcon(SpritePainter& p, const ui::KindPalette* palette, std::string_view kind, std::string_view variant) {
    // The backing disc has to go down before the mark. The outline variant puts a dark disc of
    // 0.43 on a white one of 0.48, leaving a white rim 0.05 wide; other variants keep a
    // transparent background.
    if (variant == "buyButton") {
        p.Circle({0.5F, 0.5F}, 0.48F, Ink);
    } else if (variant == "puzzleOutline") {
        p.Circle({0.5F, 0.5F}, 0.48F, White);
        p.Circle({0.5F, 0.5F}, 0.43F, Ink);
    }
    KindMark(p, palette, kind, {0.5F, 0.5F}, 0.36F);
    // The marker needs a look from the palette; without one the icon has only its shape and
    // built-in colour.
    if (const ui::KindLook* look = FindLook(palette, kind)) {
        Marker(p, look->marker, {0.2F, 0.2F}, 0.18F);
    }
}

// ---- currencies -----------------------------------------------------------------------------------

void Currency(SpritePainter& p, std::string_view type) {
    if (type == "Gold") {
        p.Circle({0.5F, 0.5F}, 0.46F, DarkGold);
        p.Circle({0.5F, 0.5F}, 0.40F, Gold);
        // Centred at 0.52 instead of 0.5: the star then spans 0.30 to about 0.70, the middle of
        // the coin.
        Star(p, {0.5F, 0.52F}, 0.22F, DarkGold);
    } else if (type == "Medals") {
        // The ribbons come before the medal, which starts at 0.32 and so hides their ends at 0.42.
        p.Polygon({{0.28F, 0.02F}, {0.46F, 0.02F}, {0.58F, 0.42F}, {0.42F, 0.42F}}, Colour{0.2F, 0.4F, 0.9F, 1});
        p.Polygon({{0.54F, 0.02F}, {0.72F, 0.02F}, {0.58F, 0.42F}, {0.42F, 0.42F}}, Colour{0.9F, 0.2F, 0.25F, 1});
        p.Circle({0.5F, 0.64F}, 0.32F, DarkGold);
        p.Circle({0.5F, 0.64F}, 0.26F, Gold);
        Star(p, {0.5F, 0.66F}, 0.16F, White);
    } else if (type == "Gasoline") {
        const Colour red{0.86F, 0.16F, 0.14F, 1.0F};
        p.RoundedRect({0.2F, 0.22F}, {0.8F, 0.94F}, 0.08F, red);
        p.RoundedRect({0.56F, 0.06F}, {0.76F, 0.26F}, 0.04F, Darker(red));
        p.Polygon({{0.3F, 0.4F}, {0.7F, 0.8F}, {0.62F, 0.86F}, {0.24F, 0.46F}}, Darker(red, 0.75F));
        p.Polygon({{0.7F, 0.4F}, {0.3F, 0.8F}, {0.24F, 0.74F}, {0.62F, 0.34F}}, Darker(red, 0.75F));
    } else {
        // A gift box; the super box is golden.
        const bool super = type == "SuperBox";
        // Any type not handled above, "Box" included, is drawn as the plain gift box.
        const Colour box = super ? Gold : Colour{0.72F, 0.22F, 0.26F, 1.0F};
        const Colour ribbon = super ? Colour{0.85F, 0.2F, 0.25F, 1.0F} : Gold;
        p.RoundedRect({0.12F, 0.38F}, {0.88F, 0.92F}, 0.04F, box);
        // The lid overlaps the box and sticks out on both sides. The ribbon follows so that it
        // runs over both, and the two circles above make the bow.
        p.RoundedRect({0.06F, 0.26F}, {0.94F, 0.42F}, 0.03F, Darker(box, 0.85F));
        p.RoundedRect({0.44F, 0.26F}, {0.56F, 0.92F}, 0.0F, ribbon);
        p.Circle({0.38F, 0.2F}, 0.1F, ribbon);
        p.Circle({0.62F, 0.2F}, 0.1F, ribbon);
    }
}

// ---- heads ----------------------------------------------------------------------------------------

struct Look {
    std::string_view character;
    Colour face;
    // Also colours the Hedgehog's spikes and the disc behind the Tankist's face.
    Colour ears;
    // Eye patches for Panda and Racoon, the snout for Pig, the nose for Mole.
    Colour detail;
};

// Portrait searches this table by name. A character without a row still gets a head, in colours
// from its name.
constexpr std::array Looks{
    Look{"Panda", {0.96F, 0.96F, 0.94F, 1}, {0.12F, 0.12F, 0.14F, 1}, {0.12F, 0.12F, 0.14F, 1}},
    Look{"Kitty", {0.98F, 0.66F, 0.30F, 1}, {0.90F, 0.50F, 0.20F, 1}, {0.98F, 0.86F, 0.70F, 1}},
    Look{"Lizard", {0.42F, 0.76F, 0.34F, 1}, {0.30F, 0.60F, 0.24F, 1}, {0.90F, 0.85F, 0.30F, 1}},
    Look{"Racoon", {0.62F, 0.62F, 0.66F, 1}, {0.40F, 0.40F, 0.44F, 1}, {0.16F, 0.16F, 0.18F, 1}},
    Look{"Pig", {0.98F, 0.70F, 0.74F, 1}, {0.92F, 0.56F, 0.62F, 1}, {0.86F, 0.46F, 0.52F, 1}},
    Look{"Hedgehog", {0.84F, 0.68F, 0.50F, 1}, {0.40F, 0.28F, 0.18F, 1}, {0.30F, 0.20F, 0.12F, 1}},
    Look{"Squirrel", {0.86F, 0.46F, 0.20F, 1}, {0.70F, 0.34F, 0.12F, 1}, {0.98F, 0.88F, 0.72F, 1}},
    Look{"Mole", {0.36F, 0.28F, 0.26F, 1}, {0.26F, 0.20F, 0.18F, 1}, {0.98F, 0.62F, 0.66F, 1}},
    Look{"Tankist", {0.94F, 0.80F, 0.66F, 1}, {0.36F, 0.44F, 0.24F, 1}, {0.36F, 0.44F, 0.24F, 1}},
};

void Hand(SpritePainter& p) {
    const Colour skin{0.98F, 0.80F, 0.64F, 1.0F};
    p.RoundedRect({0.26F, 0.42F}, {0.74F, 0.92F}, 0.12F, skin);
    for (int finger = 0; finger < 4; ++finger) {
        const float x = 0.28F + 0.12F * static_cast<float>(finger);
        // Fingers are 0.1 wide at steps of 0.12, so the last ends at 0.74, flush with the palm.
        // The outer two start 0.08 lower, and each runs down into the palm, where the same colour
        // hides the join.
        p.RoundedRect({x, 0.12F + (finger == 0 || finger == 3 ? 0.08F : 0.0F)}, {x + 0.1F, 0.56F}, 0.05F, skin);
    }
    p.RoundedRect({0.12F, 0.48F}, {0.32F, 0.62F}, 0.06F, skin);
}

void Tank(SpritePainter& p) {
    const Colour olive{0.36F, 0.44F, 0.24F, 1.0F};
    p.RoundedRect({0.08F, 0.56F}, {0.92F, 0.84F}, 0.06F, olive);
    p.RoundedRect({0.30F, 0.36F}, {0.70F, 0.58F}, 0.06F, Darker(olive, 0.85F));
    p.RoundedRect({0.62F, 0.42F}, {0.98F, 0.50F}, 0.02F, Darker(olive, 0.8F));
    for (int wheel = 0; wheel < 4; ++wheel) {
        // Drawn last so that the wheels lie over the lower edge of the hull.
        p.Circle({0.2F + 0.2F * static_cast<float>(wheel), 0.84F}, 0.08F, Ink);
    }
}

// Hand and Tank have drawings of their own. Other characters share one head, built from back to
// front: ears or spikes, face, eye patches, eyes, nose.
void Portrait(SpritePainter& p, std::string_view character) {
    if (character == "Hand") {
        Hand(p);
        return;
    }
    if (character == "Tank") {
        Tank(p);
        return;
    }
    // The fallback look, replaced when the table has a row for this character.
    Look look{character, NameColour(character), NameColour(character), Ink};
    for (const Look& each : Looks) {
        if (each.character == character) {
            look = each;
        }
    }
    if (character == "Hedgehog") {
        for (int spike = 0; spike < 7; ++spike) {
            const float x = 0.14F + 0.12F * static_cast<float>(spike);
            p.Polygon({{x - 0.07F, 0.4F}, {x, 0.06F}, {x + 0.07F, 0.4F}}, look.ears);
        }
    } else if (character == "Kitty" || character == "Lizard") {
        p.Polygon({{0.14F, 0.42F}, {0.2F, 0.06F}, {0.42F, 0.28F}}, look.ears);
        p.Polygon({{0.86F, 0.42F}, {0.8F, 0.06F}, {0.58F, 0.28F}}, look.ears);
    } else if (character == "Tankist") {
        // Larger than the face and 0.12 higher, so it shows above the face like a cap: its top is
        // at 0.06, the face's at 0.20.
        p.Circle({0.5F, 0.44F}, 0.38F, look.ears);
    } else {
        p.Circle({0.22F, 0.24F}, 0.14F, look.ears);
        p.Circle({0.78F, 0.24F}, 0.14F, look.ears);
    }
    p.Circle({0.5F, 0.56F}, 0.36F, look.face);
    if (character == "Panda" || character == "Racoon") {
        p.Circle({0.36F, 0.52F}, 0.1F, look.detail);
        p.Circle({0.64F, 0.52F}, 0.1F, look.detail);
    }
    // White on Panda and Racoon, whose eyes sit on dark patches where Ink would be lost.
    p.Circle({0.37F, 0.52F}, 0.045F, character == "Panda" || character == "Racoon" ? White : Ink);
    p.Circle({0.63F, 0.52F}, 0.045F, character == "Panda" || character == "Racoon" ? White : Ink);
    if (character == "Pig") {
        p.RoundedRect({0.38F, 0.62F}, {0.62F, 0.78F}, 0.07F, look.detail);
        p.Circle({0.45F, 0.7F}, 0.03F, Ink);
        p.Circle({0.55F, 0.7F}, 0.03F, Ink);
    } else {
        p.Circle({0.5F, 0.68F}, 0.05F, character == "Mole" ? look.detail : Ink);
    }
}

void Zombie(SpritePainter& p, const ui::KindPalette* palette, std::string_view kind) {
    const Colour skin{0.44F, 0.62F, 0.40F, 1.0F};
    // The kind's colour shows as a rim 0.06 wide, because the skin disc on top is smaller.
    p.Circle({0.5F, 0.5F}, 0.4F, KindColour(palette, kind));
    p.Circle({0.5F, 0.5F}, 0.34F, skin);
    p.Circle({0.37F, 0.44F}, 0.08F, White);
    p.Circle({0.63F, 0.46F}, 0.06F, White);
    p.Circle({0.38F, 0.45F}, 0.035F, Ink);
    p.Circle({0.63F, 0.47F}, 0.03F, Ink);
    p.Polygon({{0.36F, 0.66F}, {0.64F, 0.66F}, {0.6F, 0.72F}, {0.4F, 0.72F}}, Ink);
    // The mark and the marker sit in opposite corners and go on last, so the face cannot cover
    // them.
    KindMark(p, palette, kind, {0.78F, 0.78F}, 0.18F);
    if (const ui::KindLook* look = FindLook(palette, kind)) {
        Marker(p, look->marker, {0.2F, 0.2F}, 0.18F);
    }
}

// ---- items ----------------------------------------------------------------------------------------

void Weapon(SpritePainter& p, std::string_view id) {
    // Every weapon has the same outline; the id decides only the colour. The darker shades of that
    // colour keep barrel, grip and trigger guard apart.
    const Colour body = NameColour(id);
    p.RoundedRect({0.10F, 0.36F}, {0.90F, 0.54F}, 0.05F, body);
    p.RoundedRect({0.60F, 0.30F}, {0.96F, 0.40F}, 0.03F, Darker(body, 0.7F));
    p.Polygon({{0.22F, 0.52F}, {0.38F, 0.52F}, {0.34F, 0.86F}, {0.16F, 0.86F}}, Darker(body, 0.6F));
    p.RoundedRect({0.40F, 0.52F}, {0.50F, 0.66F}, 0.03F, Darker(body, 0.5F));
}

void Equipment(SpritePainter& p, std::string_view id) {
    const Colour body = NameColour(id);
    // The dark shield is a little larger than the one drawn over it, which leaves a border.
    p.Polygon({{0.18F, 0.14F}, {0.82F, 0.14F}, {0.8F, 0.58F}, {0.5F, 0.9F}, {0.2F, 0.58F}}, Darker(body, 0.6F));
    p.Polygon({{0.26F, 0.22F}, {0.74F, 0.22F}, {0.72F, 0.54F}, {0.5F, 0.8F}, {0.28F, 0.54F}}, body);
    Star(p, {0.5F, 0.46F}, 0.14F, White);
}

void PuzzlePicture(SpritePainter& p, std::string_view id, bool isWeapon) {
    // The background fills the square up to its rounded corners, so parts cut from the picture are
    // not left empty where the item does not reach.
    p.RoundedRect({0.0F, 0.0F}, {1.0F, 1.0F}, 0.06F, Colour{0.16F, 0.18F, 0.24F, 1.0F});
    p.RoundedRect({0.04F, 0.04F}, {0.96F, 0.96F}, 0.05F, Colour{0.26F, 0.30F, 0.38F, 1.0F});
    if (isWeapon) {
        Weapon(p, id);
    } else {
        Equipment(p, id);
    }
}

/// "3of9": part 3 of a 3 × 3 grid.
bool ReadPart(std::string_view text, int& index, int& cells) {
    const std::size_t of = text.find("of");
    int count = 0;
    // The order matters: the pointers are built from the position of "of", so a text without it
    // must be refused first.
    if (of == std::string_view::npos ||
        std::from_chars(text.data(), text.data() + of, index).ec != std::errc{} ||
        std::from_chars(text.data() + of + 2, text.data() + text.size(), count).ec != std::errc{}) {
        return false;
    }
    // Rounds to the nearest whole root, and the next line checks it. 9 gives 3 and passes; 8 also
    // gives 3, but 3 * 3 is not 8, so it is refused. Refusing 0 cells keeps Paint from dividing by
    // zero. Parts count from 0, so a grid of 9 runs from "0of9" to "8of9".
    cells = static_cast<int>(std::lround(std::sqrt(static_cast<float>(count))));
    return cells > 0 && cells * cells == count && index >= 0 && index < count;
}

void Upgrade(SpritePainter& p, std::string_view kind) {
    const Colour colour = NameColour(kind);
    p.Circle({0.5F, 0.5F}, 0.46F, Darker(colour, 0.6F));
    p.Circle({0.5F, 0.5F}, 0.4F, colour);
    // Matched by prefix, so kinds that differ only in their ending share a symbol and are told
    // apart by the disc's colour.
    if (kind.starts_with("TimeTravel")) {
        p.Ring({0.5F, 0.5F}, 0.28F, 0.22F, White);
        p.RoundedRect({0.47F, 0.3F}, {0.53F, 0.52F}, 0.02F, White);
        p.RoundedRect({0.47F, 0.47F}, {0.66F, 0.53F}, 0.02F, White);
    } else if (kind.starts_with("Giftbox")) {
        // Reuses the gift box from the currencies, painted over the disc. Only the exact name
        // "GiftboxSuper" gives the golden one.
        Currency(p, kind == "GiftboxSuper" ? "SuperBox" : "Box");
    } else {
        p.Polygon({{0.5F, 0.18F}, {0.78F, 0.5F}, {0.6F, 0.5F}, {0.6F, 0.8F}, {0.4F, 0.8F}, {0.4F, 0.5F}, {0.22F, 0.5F}},
                  White);
    }
}

/// False for an item no picture has.
bool Interface(SpritePainter& p, std::string_view item, std::string_view variant) {
    if (item == "button" || item == "panel" || item == "bar" || item == "buyButton" || item == "back") {
        // Both spellings mean the greyed look, which is tested before the other variants.
        const bool gray = variant == "gray" || variant == "Disabled";
        // The Hand's row in the units window is amber and an animal's the green of what can be
        // paid, so that their white texts stand out.
        const Colour face = gray                ? Colour{0.6F, 0.6F, 0.6F, 1.0F}
                            : variant == "Hand" ? Colour{0.78F, 0.52F, 0.16F, 1.0F}
                            : variant == "Char" ? Colour{0.22F, 0.58F, 0.32F, 1.0F}
                                                : White;
        // Bars are stretched far wider than high, so they keep square corners.
        if (item == "bar") {
            p.RoundedRect({0.0F, 0.0F}, {1.0F, 1.0F}, 0.0F, face);
            return true;
        }
        // The darker plate shows 0.03 at the top and sides but 0.1 at the bottom, so the face
        // seems raised.
        p.RoundedRect({0.0F, 0.0F}, {1.0F, 1.0F}, 0.14F, Darker(face, 0.8F));
        p.RoundedRect({0.03F, 0.03F}, {0.97F, 0.9F}, 0.12F, face);
    } else if (item == "badge") {
        p.Circle({0.5F, 0.5F}, 0.48F, White);
        p.Circle({0.5F, 0.5F}, 0.4F, Colour{0.9F, 0.14F, 0.12F, 1.0F});
        p.RoundedRect({0.44F, 0.22F}, {0.56F, 0.6F}, 0.04F, White);
        p.Circle({0.5F, 0.72F}, 0.06F, White);
    } else {
        // Paint passes this on as an empty result, so a misspelt item is noticed instead of drawn
        // as something else.
        return false;
    }
    return true;
}

void Preference(SpritePainter& p, std::string_view item) {
    // Only the ending "On" counts as on; any other name is drawn grey and struck through.
    const bool on = item.ends_with("On");
    p.Circle({0.5F, 0.5F}, 0.46F, on ? Colour{0.3F, 0.7F, 0.35F, 1.0F} : Colour{0.5F, 0.5F, 0.5F, 1.0F});
    if (item.starts_with("Music")) {
        p.Circle({0.4F, 0.68F}, 0.1F, White);
        p.RoundedRect({0.46F, 0.26F}, {0.52F, 0.68F}, 0.02F, White);
        p.Polygon({{0.52F, 0.26F}, {0.68F, 0.34F}, {0.68F, 0.42F}, {0.52F, 0.36F}}, White);
    } else {
        p.Polygon({{0.24F, 0.42F}, {0.36F, 0.42F}, {0.52F, 0.26F}, {0.52F, 0.74F}, {0.36F, 0.58F}, {0.24F, 0.58F}},
                  White);
        // When off, the colour has alpha 0, so Blend returns at once and the ring leaves no trace.
        p.Ring({0.5F, 0.5F}, 0.3F, 0.25F, on ? White : Colour{0, 0, 0, 0});
    }
    if (!on) {
        // Last, so that the stroke crosses the symbol.
        p.Polygon({{0.22F, 0.26F}, {0.28F, 0.2F}, {0.78F, 0.74F}, {0.72F, 0.8F}}, Colour{0.85F, 0.15F, 0.12F, 1.0F});
    }
}

// A white stripe on a colour taken from the language's name, not a real flag.
void Flag(SpritePainter& p, std::string_view language) {
    const Colour colour = NameColour(language);
    p.RoundedRect({0.08F, 0.2F}, {0.92F, 0.8F}, 0.04F, colour);
    p.RoundedRect({0.08F, 0.4F}, {0.92F, 0.6F}, 0.0F, White);
}

}  // namespace

// Every call starts from a fresh transparent painter. The palette matters only to the "damage" and
// "wave" groups and may be null.
std::optional<SpritePainter> Paint(std::string_view name, const ui::KindPalette* palette) {
    const Name parts = Split(name);
    SpritePainter p(PictureSize);
    if (parts.group == "price") {
        Currency(p, parts.item);
        if (parts.variant == "gray") {
            // Has to follow the drawing, since it converts the pixels already there.
            p.Grayscale();
        }
    } else if (parts.group == "damage") {
        DamageIcon(p, palette, parts.item, parts.variant);
    } else if (parts.group == "wave") {
        Zombie(p, palette, parts.item);
    } else if (parts.group == "portrait") {
        Portrait(p, parts.item);
    } else if (parts.group == "weapon") {
        Weapon(p, parts.item);
    } else if (parts.group == "equip") {
        Equipment(p, parts.item);
    } else if (parts.group == "puzzle") {
        // "puzzle/weapon/<id>" or "puzzle/equip/<id>", a part with "/part/<n>of<count>" after it.
        const std::size_t partAt = parts.variant.find("/part/");
        // Without a part, partAt is npos and the id is the whole variant.
        const std::string_view id = parts.variant.substr(0, partAt);
        if (id.empty() || (parts.item != "weapon" && parts.item != "equip")) {
            return std::nullopt;
        }
        PuzzlePicture(p, id, parts.item == "weapon");
        if (partAt != std::string_view::npos) {
            int index = 0;
            int cells = 0;
            // Skips the six characters of "/part/", leaving text such as "3of9".
            if (!ReadPart(parts.variant.substr(partAt + 6), index, cells)) {
                return std::nullopt;
            }
            // The whole picture is painted first and one cell enlarged from it, so the parts of an
            // item fit together. Parts run row by row: "3of9" gives column 3 % 3 = 0 and row 3 / 3
            // = 1, the first cell of the second row.
            return p.Cell(index % cells, index / cells, cells);
        }
    } else if (parts.group == "upgrade") {
        Upgrade(p, parts.item);
    } else if (parts.group == "ui") {
        if (!Interface(p, parts.item, parts.variant)) {
            return std::nullopt;
        }
    } else if (parts.group == "prefs") {
        Preference(p, parts.item);
    } else if (parts.group == "flag") {
        Flag(p, parts.item);
    } else {
        return std::nullopt;
    }
    return p;
}

}  // namespace gravetap::app::SpritePictures
