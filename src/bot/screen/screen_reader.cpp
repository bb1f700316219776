/*
 * Turns the live interface into a list of pressable buttons and a lookup of named texts.
 * ReadButtons takes the cached button list, keeps those TapPointOf accepts and fills in their
 * label and panel; Buttons stores the result in the shared memory or in the reader itself, and the
 * button lookups search that list. Memory compares stamps once per reader and drops what was kept
 * if they differ, so a new reader is needed to notice a changed interface.
 */
#include "bot/screen/screen_reader.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "ads/banner.h"
#include "bot/screen/bot_finger.h"
#include "bot/screen/screen_points.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_revision.h"
#include "platform/ui/ui_system.h"

namespace Game {

namespace {

// The button's panel (its ancestor directly below the canvas, or below the banner's safe area,
// which only makes room for the banner) and the canvas's order.
void PlaceOf(const platform::ui::Button& button, VisibleButton& out) {
    // Climbs from the button with `panel` one step behind `t` and `below` one step behind `panel`,
    // so on reaching the nearest canvas `panel` is its direct child. For NextButton in WinPanel in
    // the safe area, `panel` is the safe area and `below` is WinPanel, which becomes the screen.
    // Without a canvas the root's name is used and the layer is left alone.
    const platform::Transform* panel = &button.transform();
    const platform::Transform* below = panel;  // the ancestor below `panel`
    for (const platform::Transform* t = panel; t; t = t->parent()) {
        if (const auto* canvas = t->gameObject().GetComponent<platform::ui::Canvas>()) {
            out.layer = canvas->sortingOrder();
            if (panel->gameObject().name() == Banner::kSafeAreaName) panel = below;
            out.screen = panel->gameObject().name();
            return;
        }
        below = panel;
        panel = t;
    }
    out.screen = panel->gameObject().name();
}

std::string LabelOf(const platform::ui::Button& button) {
    std::string label;
    for (const platform::ui::Text* text : button.gameObject().GetComponentsInChildren<platform::ui::Text>()) {
        // Hidden and empty texts are skipped before the separator is added, so a label has no
        // stray bars from them.
        if (!text->enabled() || text->text().empty()) continue;
        if (!label.empty()) label += '|';
        label += text->text();
    }
    return label;
}

// The buttons of the interface, top canvas first, kept while the UI revision stands.
const std::vector<platform::Ref<platform::ui::Button>>& InterfaceButtons(const platform::ui::UiSystem& ui) {
    static std::vector<platform::Ref<platform::ui::Button>> buttons;
    static const platform::ui::UiSystem* readFrom = nullptr;
    static uint64_t readAt = 0;
    const uint64_t revision = platform::ui::UiRevision();
    // Only the list of buttons is reused here; whether each can be pressed is tested again on
    // every ReadButtons call.
    if (readFrom == &ui && readAt == revision) return buttons;
    buttons.clear();
    std::unordered_set<const platform::ui::Button*> seen;
    const std::vector<platform::ui::Canvas*>& canvases = ui.canvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        for (platform::ui::Button* button : (*canvas)->gameObject().GetComponentsInChildren<platform::ui::Button>()) {
            // A button under nested canvases is found once for each of them; the set keeps only
            // its first appearance.
            if (seen.insert(button).second) buttons.emplace_back(button);
        }
    }
    readFrom = &ui;
    readAt = revision;
    return buttons;
}

}  // namespace

ScreenMemory::Stamp ScreenMemory::StampNow() {
    const platform::ui::UiSystem* ui = platform::ui::UiSystem::Current();
    Stamp stamp;
    stamp.ui = ui;
    // First: bringing the record up to date may arrange layout groups (a UI change).
    stamp.hitTargetsRecord = ui ? ui->HitTargetsRecord() : 0;
    stamp.uiRevision = platform::ui::UiRevision();
    stamp.textRevision = platform::ui::TextRevision();
    return stamp;
}

ScreenMemory* ScreenReader::Memory() const {
    if (!_memory) return nullptr;
    // Checking once keeps references into the kept lists valid through a reader's later calls:
    // TopScreenButtons passes a name stored in the list to ButtonsOn, which asks for the list
    // again.
    if (!_memoryChecked) {
        _memoryChecked = true;
        const ScreenMemory::Stamp now = ScreenMemory::StampNow();
        if (!_memory->valid || !(_memory->stamp == now)) {
            _memory->valid = true;
            _memory->stamp = now;
            _memory->buttonsRead = false;
            _memory->buttons.clear();
            _memory->texts.clear();
        }
    }
    return _memory;
}

std::vector<VisibleButton> ScreenReader::ReadButtons() {
    std::vector<VisibleButton> buttons;
    const platform::ui::UiSystem* ui = platform::ui::UiSystem::Current();
    if (!ui) return buttons;
    for (const platform::Ref<platform::ui::Button>& ref : InterfaceButtons(*ui)) {
        platform::ui::Button* button = ref.get();
        const std::optional<glm::vec2> point = AutoplayScreen::TapPointOf(button);
        // Drops null, hidden and covered buttons before the costlier label and panel are read.
        if (!point) continue;
        VisibleButton& visible = buttons.emplace_back();
        visible.name = button->gameObject().name();
        visible.label = LabelOf(*button);
        visible.point = *point;
        visible.button.Reset(button);
        PlaceOf(*button, visible);
    }
    // Sorts on each button's own canvas order, which can differ from the order of the canvas it
    // was found through; stability keeps the reading order among equal layers.
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const VisibleButton& a, const VisibleButton& b) { return a.layer > b.layer; });
    return buttons;
}

const std::vector<VisibleButton>& ScreenReader::Buttons() const {
    if (ScreenMemory* memory = Memory()) {
        // The flag, not an empty list, marks the read as done, so a screen without visible buttons
        // is not read again.
        if (!memory->buttonsRead) {
            memory->buttons = ReadButtons();
            memory->buttonsRead = true;
        }
        return memory->buttons;
    }
    if (_read) return _buttons;
    _read = true;
    _buttons = ReadButtons();
    return _buttons;
}

const std::string& ScreenReader::TopScreen() const {
    // Static because a reference is returned, which must outlive the call.
    static const std::string kNone;
    return Buttons().empty() ? kNone : Buttons().front().screen;
}

std::vector<VisibleButton> ScreenReader::ButtonsOn(std::string_view screen) const {
    std::vector<VisibleButton> on;
    for (const VisibleButton& button : Buttons()) {
        if (button.screen == screen) on.push_back(button);
    }
    return on;
}

std::vector<VisibleButton> ScreenReader::TopScreenButtons() const {
    return ButtonsOn(TopScreen());
}

std::optional<VisibleButton> ScreenReader::Find(std::string_view name, std::string_view screen) const {
    for (const VisibleButton& button : Buttons()) {
        // An empty `screen` matches every panel, so the button on the highest layer wins when
        // names repeat.
        if (button.name == name && (screen.empty() || button.screen == screen)) return button;
    }
    return std::nullopt;
}

std::optional<std::string> ScreenReader::TextNamed(std::string_view name) const {
    ScreenMemory* memory = Memory();
    if (!memory) return ReadTextNamed(name);
    for (const ScreenMemory::NamedText& kept : memory->texts) {
        if (kept.name == name) return kept.text;
    }
    // A text that was not found is kept as well, which saves searching all canvases again until
    // the stamp changes.
    return memory->texts.emplace_back(ScreenMemory::NamedText{std::string(name), ReadTextNamed(name)}).text;
}

std::optional<std::string> ScreenReader::ReadTextNamed(std::string_view name) {
    const platform::ui::UiSystem* ui = platform::ui::UiSystem::Current();
    if (!ui) return std::nullopt;
    const std::vector<platform::ui::Canvas*>& canvases = ui->canvases();
    // Walks the canvases from last to first, so the top one's text is returned when several share
    // the name.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        for (const platform::ui::Text* text : (*canvas)->gameObject().GetComponentsInChildren<platform::ui::Text>()) {
            if (text->enabled() && text->gameObject().name() == name) return text->text();
        }
    }
    return std::nullopt;
}

void Press(BotFinger& finger, const VisibleButton& button) {
    finger.Tap(button.point);
}

std::optional<long long> NumberIn(std::string_view text) {
    const auto first = std::find_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (first == text.end()) return std::nullopt;
    long long value = 0;
    for (auto it = first; it != text.end() && *it >= '0' && *it <= '9'; ++it) {
        // The limit is about 1.1e15, so one more digit gives at most about 1.1e16, which fits; a
        // longer run of digits returns only its leading part.
        if (value > (1LL << 50)) break;  // far above any price; keeps the sum in range
        value = value * 10 + (*it - '0');
    }
    return value;
}

std::optional<long long> PriceIn(std::string_view label) {
    const size_t dollar = label.find('$');
    if (dollar == std::string_view::npos) return std::nullopt;
    // Looks backwards from the dollar sign for the bar that starts its part. In "等级2|120$" the
    // part is "120$", giving 120 and not 2; in "120$|等级2" no bar precedes the sign, so reading
    // starts at the label's beginning.
    const size_t bar = label.rfind('|', dollar);
    return NumberIn(label.substr(bar == std::string_view::npos ? 0 : bar + 1));
}

}  // namespace Game
