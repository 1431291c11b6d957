// The interface's canvases in drawing order.
#include "engine/ui/CanvasStack.h"

#include <algorithm>
#include <cassert>

#include "engine/logging/Log.h"
#include "engine/ui/Canvas.h"

namespace gravetap::engine {

// Keeps canvases sorted from bottom to top in entries that remember when each was added, and
// mirrors them in a plain pointer list that is handed out as a span. Canvas and stack point at
// each other, so either may be destroyed first: the stack clears the back pointers here, and a
// dying canvas removes itself. Adding, removing and reordering all end in Resort, which rewrites
// the list, so a span taken earlier must not be kept across them.
CanvasStack::~CanvasStack() {
    for (const Entry& entry : _entries) {
        entry.canvas->_stack = nullptr;
    }
}

void CanvasStack::Add(Canvas& canvas) {
    if (canvas._stack == this) {
        return;
    }
    if (canvas._stack != nullptr) {
        // A canvas left in its old stack would not be removed from there when destroyed, as it
        // knows only one stack.
        canvas._stack->Remove(canvas);
    }
    canvas._stack = this;
    canvas.SetScreenSize(_screenSize);
    _entries.push_back(Entry{&canvas, _nextAddOrder++});
    Resort();
}

void CanvasStack::Remove(Canvas& canvas) noexcept {
    const auto found = std::find_if(_entries.begin(), _entries.end(),
                                    [&canvas](const Entry& entry) { return entry.canvas == &canvas; });
    if (found == _entries.end()) {
        return;
    }
    // The entry goes before Resort runs, because Resort reads the sorting order of every canvas
    // still listed.
    _entries.erase(found);
    canvas._stack = nullptr;
    ++_generation;
    Resort();
}

bool CanvasStack::Contains(const Canvas& canvas) const noexcept {
    return std::find(_canvases.begin(), _canvases.end(), &canvas) != _canvases.end();
}

bool CanvasStack::SetScreenSize(glm::vec2 pixels) {
    if (!(pixels.x > 0.0F && pixels.y > 0.0F)) {
        Log::Error("CanvasStack: screen size {}x{} ignored, both sides must be positive", pixels.x, pixels.y);
        return false;
    }
    _screenSize = pixels;
    for (const Entry& entry : _entries) {
        entry.canvas->SetScreenSize(pixels);
    }
    return true;
}

void CanvasStack::Resort() {
    std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
        const int orderA = a.canvas->SortingOrder();
        const int orderB = b.canvas->SortingOrder();
        // Add numbers are unique, so no two entries compare equal and the unstable sort still
        // gives one fixed result.
        return orderA != orderB ? orderA < orderB : a.addOrder < b.addOrder;
    });
    // Capacity only grows with Add, so rebuilding the view never allocates during play.
    _canvases.clear();
    for (const Entry& entry : _entries) {
        _canvases.push_back(entry.canvas);
    }
    assert(_canvases.size() == _entries.size());
}

}  // namespace gravetap::engine
