// The part of the lobby that its map lays out: scenery, the buildings that are buttons, and their captions.
#include "Animation/MapObjects.h"
#include "Animation/QNAnimationBase.h"
#include "CustomControl/KVControlLabelStroke.h"
#include "Engine/Services/Files.h"
#include "Shell/MainMenuLayer.h"
#include "Support/QNLanguageManager.h"

namespace tovin {
namespace {

constexpr float kStrokeWidth = 2;

// A map object of that name fills the caption slot that is relabelled by `slotKey`.
struct CaptionKind {
    std::string_view name;
    const char* slotKey;
    // Set for the two that start with a text of their own, and take none from the map.
    const char* ownKey = nullptr;
};

// Several names may share a slot: "market" and "rua" both use "trainhorse", and "mini" and "cai"
// both use "minigame". captions_ holds one label for each slot, the one added last.
constexpr std::array kCaptionKinds{
    CaptionKind{"play", "play"},           CaptionKind{"shop", "shop"},     CaptionKind{"inventory", "invent"},
    CaptionKind{"market", "trainhorse"},   CaptionKind{"mini", "minigame"}, CaptionKind{"rua", "trainhorse", "rua"},
    CaptionKind{"cai", "minigame", "cai"},
};

Point placeOf(const Dictionary& object) {
    return {static_cast<float>(object.getInt("x")), static_cast<float>(object.getInt("y"))};
}

Color colorOf(const Dictionary& object, const char* red, const char* green, const char* blue) {
    // The cast keeps the low eight bits, so channels must lie between 0 and 255; a 256 in the map
    // would turn into 0.
    const auto channel = [&](const char* key) { return static_cast<std::uint8_t>(object.getInt(key)); };
    return {channel(red), channel(green), channel(blue)};
}

}  // namespace

// Needs giftIcon_ to exist already, because addBuilding may attach it. The captions are added at z
// 1, so that they lie over the buildings.
void MainMenuLayer::addFair(const Ref<TileMap>& map, const std::string& mapPath) {
    addChild(map, -2);
    addChild(makeDecoration(*map, "deco1", mapPath), -1);
    for (const Dictionary& object : map->getObjects("button")) addBuilding(object, mapPath);
    addLB(map->getObjects("label"));
}

void MainMenuLayer::addBuilding(const Dictionary& object, const std::string& mapPath) {
    // The object's name in the map decides what its button does. A new kind of building needs an
    // entry here and a picture of the same name beside the map.
    static const std::map<std::string, void (MainMenuLayer::*)()> kActions{
        {"play", &MainMenuLayer::playTouchUpInsideAction},      {"shop", &MainMenuLayer::shopTouchUpInsideAction},
        {"inventory", &MainMenuLayer::ivenTouchUpInsideAction}, {"market", &MainMenuLayer::marketTouchUpInsideAction},
        {"mini", &MainMenuLayer::miniTouchUpInsideAction},      {"cai", &MainMenuLayer::marketTouchUpInsideAction},
        {"rua", &MainMenuLayer::miniTouchUpInsideAction},
    };
    const std::string& name = object.getString("name");
    const auto action = kActions.find(name);
    // An object with an unknown name gets no button at all, so a map may hold kinds that this
    // client does not know.
    if (action == kActions.end()) return;

    const auto building = add(ui::button(getPathImage(name, mapPath)).at(placeOf(object)).onTap(this, action->second));
    // A node can have only one parent, so the icon goes to the first inventory building and a
    // second one does without.
    if (name == "inventory" && !giftIcon_->getParent()) building->addChild(giftIcon_, 2);
    if (name == "market") {
        const Size size = building->getContentSize();
        building->add(ui::animation("GameAnimation/newanim.json", "GameAnimation/newanim.atlas")
                          .anchor(1, 0.5)
                          .at(size.width - 50, size.height / 2)
                          .z(1)
                          .looping("animation"));
    }
}

void MainMenuLayer::addLB(const MapObjects& objects) {
    for (const Dictionary& object : objects) {
        const auto* kind = std::ranges::find(kCaptionKinds, object.getString("name"), &CaptionKind::name);
        if (kind == kCaptionKinds.end()) continue;

        // Creates the slot on first use. The texts are stored along with the label, because
        // reloadLb needs them when the language changes and the map is no longer at hand.
        Caption& caption = captions_[kind->slotKey];
        if (!kind->ownKey) {
            caption.vietnamese = object.getString("vn");
            caption.english = object.getString("en");
        }
        const std::string text = kind->ownKey ? ui::text(kind->ownKey) : captionText(kind->slotKey, caption);
        caption.label = add(ui::make<KVControlLabelStroke>(text, ui::kFont, static_cast<float>(object.getInt("size")))
                                .color(colorOf(object, "r", "g", "b"))
                                .at(placeOf(object))
                                .z(1));
        // The outline colour has keys of its own, r1, g1 and b1, which are read only when the
        // object asks for a stroke.
        if (object.getBool("stroke")) caption.label->setStroke(colorOf(object, "r1", "g1", "b1"), kStrokeWidth);
    }
}

void MainMenuLayer::reloadLb() {
    // The labels need no null check, since addLB is the only place that creates a slot and it
    // fills in the label right away.
    for (const auto& [key, caption] : captions_) caption.label->setString(captionText(key, caption));
}

std::string MainMenuLayer::captionText(const std::string& key, const Caption& caption) {
    // The map's texts count only as a pair. With a Vietnamese text but no English one, the "play"
    // slot falls back to the language file's text for "play".
    if (caption.vietnamese.empty() || caption.english.empty()) return ui::text(key);
    // The map has just two languages, so the English text also fills the last two places.
    return langeString(caption.vietnamese, caption.english, caption.english, caption.english);
}

std::string MainMenuLayer::getPathImage(const std::string& name, const std::string& mapPath) {
    // Nothing is put between folder and name, so the folder has to come with its closing slash.
    // Each map thereby brings its own building pictures.
    return Files::folderOf(mapPath) + name + ".png";
}

}  // namespace tovin
