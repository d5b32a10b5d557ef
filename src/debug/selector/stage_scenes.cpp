/*
 * Keeps the scenes of the development menu and supplies their ordering, time stamps and default
 * texts. A comparison yields a negative, zero or positive number, and a combined one asks its
 * parts in turn until one is not zero. Time stamps are stored as text and parsed at each
 * comparison; a text that cannot be read is rewritten on the way, which is why comparing takes
 * scenes that can be changed. Reading, inserting and erasing by position go through `At`, which
 * checks the range before it makes an iterator.
 */
#include "debug/selector/stage_scenes.hpp"

#include <iomanip>
#include <locale>
#include <sstream>

#include "debug/tools/local_time.hpp"
#include "engine/render/sprite.hpp"
#include "util/annotations/decoration_attributes.hpp"
#include "util/annotations/menu_attributes.hpp"
#include "util/errors/exeption_helper.hpp"

namespace kelbot {
namespace {

constexpr const char* stampFormat = "%Y/%m/%d %H:%M:%S";

template <class T>
int Order(const T& x, const T& y) {
    return (x > y) - (x < y);
}

/// As in a dictionary: the case of letters counts only between texts that are otherwise the same, small ones first.
int DictionaryOrder(const std::string& x, const std::string& y) {
    // Works on a copy, so the scene's own text stays as it is. The classic locale folds only A to
    // Z, whatever the machine's language, and leaves the bytes of other scripts alone.
    const auto lowered = [](std::string text) {
        for (char& letter : text) letter = std::tolower(letter, std::locale::classic());
        return text;
    };
    const int order = Order(lowered(x), lowered(y));
    // The arguments are swapped because capitals have the lower codes: for "a" against "A" this
    // compares "A" with "a" and gives -1, so "a" comes first.
    return order != 0 ? order : Order(y, x);
}

}  // namespace

ENGINE_ENUM(StageScenes::Scene::ComparerMethodType, Index, Name, Path, TimeStamp);

ENGINE_TYPE(StageScenes::Scene::Comparer) { type.FIELD(type).FIELD(inverse); }

ENGINE_TYPE(StageScenes::Scene) {
    type.FIELD(sceneName).Annotate(CPRenameAttribute("シーン名"));
    type.FIELD(assetPath).Annotate(CPRenameAttribute("シーンファイルパス"));
    type.FIELD(titleSprite).Annotate(CPRenameAttribute("タイトル画像"));
    type.FIELD(titleName).Annotate(CPRenameAttribute("タイトル名"));
    type.FIELD(description).Annotate(CPRenameAttribute("説明文"));
    type.FIELD(timeStamp).Annotate(CPRenameAttribute("タイムスタンプ"));
    type.FIELD(index).Annotate(CPRenameAttribute("Index"));
}

ENGINE_TYPE(StageScenes, DataAsset) {
    type.Annotate(AssetMenuAttribute{"Kelbot/Build Support/Stage Scenes", "Stage Scenes"});
    type.Annotate(ContextMenuAttribute{"Fill Empty", "FillEmptyTitleNameAndDescrpition"});
    type.FIELD(_list).FIELD(fallbackTitleSprite).FIELD(sortRule).OPERATION(FillEmptyTitleNameAndDescrpition);
}

int StageScenes::Scene::Comparer::Compare(Scene& x, Scene& y) const {
    switch (type) {
        case ComparerMethodType::Index: {
            using Limits = std::numeric_limits<int>;
            // Subtracting in 64 bits avoids overflow: 2000000000 against -2000000000 gives
            // 4000000000, which is clamped to 2147483647 and keeps its sign.
            const std::int64_t difference = std::int64_t{x.index} - y.index;
            return static_cast<int>(std::clamp<std::int64_t>(difference, Limits::min(), Limits::max()));
        }
        case ComparerMethodType::Name: return DictionaryOrder(x.sceneName, y.sceneName);
        case ComparerMethodType::Path: return DictionaryOrder(x.assetPath, y.assetPath);
        case ComparerMethodType::TimeStamp: return Order(x.ParseTimeStamp(), y.ParseTimeStamp());
    }
    return 0;
}

int StageScenes::Scene::CombinedComparer::Compare(Scene& x, Scene& y) const {
    for (const Comparer& comparer : subComparers) {
        // Later comparers are not run once one has decided, so a time stamp comparer further down
        // mends nothing for that pair. With no comparers all scenes count as equal.
        if (const int order = comparer.Compare(x, y); order != 0) return order;
    }
    return 0;
}

void StageScenes::Scene::SetTimeStamp(std::time_t moment) {
    const std::tm local = LocalTime(moment);
    std::ostringstream text;
    text << std::put_time(&local, stampFormat);
    timeStamp = text.str();
}

std::time_t StageScenes::Scene::ParseTimeStamp() {
    std::tm local{};
    // A negative value lets `mktime` find out whether summer time applied. Zero would claim
    // standard time and shift summer stamps by an hour.
    local.tm_isdst = -1;
    std::istringstream text(timeStamp);
    if (text >> std::get_time(&local, stampFormat)) return std::mktime(&local);
    const std::time_t now = WallClockSeconds();
    // Storing the substitute gives later comparisons a fixed moment instead of a new one at each
    // call.
    SetTimeStamp(now);
    return now;
}

void StageScenes::FillEmptyTitleNameAndDescrpition() {
    for (Scene& scene : _list) {
        if (scene.titleName.empty()) scene.SetDefaultTitle();
        if (scene.description.empty()) scene.SetDefaultDescription();
    }
}

void StageScenes::CopyTo(std::span<Scene> array, int arrayIndex) const {
    // The room left must hold the whole list, and nothing is copied before this is known: a span
    // of 5 from position 3 leaves 2, so a list of 3 throws.
    if (arrayIndex < 0 || std::ssize(array) - arrayIndex < Count()) ExeptionHelper::ArgumentOutOfRange("arrayIndex");
    std::ranges::copy(_list, array.begin() + arrayIndex);
}

int StageScenes::IndexOf(const Scene& scene) const {
    // Equality takes in every field, so an older copy of a scene is no longer found once its time
    // stamp has been mended. Among equal entries the first is found.
    const auto found = std::ranges::find(_list, scene);
    return found == _list.end() ? -1 : static_cast<int>(found - _list.begin());
}

bool StageScenes::Remove(const Scene& scene) {
    const int index = IndexOf(scene);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
}

std::vector<StageScenes::Scene>::iterator StageScenes::At(int index, int last) {
    // `last` is itself allowed. `Insert` passes the count, so it can append; reading and erasing
    // pass one less, which is -1 for an empty list and makes any index throw.
    if (index < 0 || index > last) ExeptionHelper::ArgumentOutOfRange("index");
    return _list.begin() + index;
}

}  // namespace kelbot
