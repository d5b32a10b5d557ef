#pragma once

#include <ctime>
#include <span>

#include "util/prelude.hpp"

namespace engine {
class Sprite;
}  // namespace engine

namespace kelbot {

/// The scenes that the development menu offers.
class StageScenes : public DataAsset {
public:
    struct Scene {
        enum class ComparerMethodType { Index, Name, Path, TimeStamp };

        struct Comparer {
            static void Describe(Type<Comparer>& type);

            /// Below 0 when `x` comes first. Comparing time stamps mends those that cannot be read.
            int Compare(Scene& x, Scene& y) const;

            ComparerMethodType type = ComparerMethodType::Index;
            /// Kept for whoever sorts: `Compare` does not apply it.
            bool inverse = false;
        };

        /// The first of its comparers that tells two scenes apart decides.
        struct CombinedComparer {
            int Compare(Scene& x, Scene& y) const;

            std::vector<Comparer> subComparers;
        };

        static void Describe(Type<Scene>& type);

        void SetDefaultTitle() { titleName = sceneName; }
        void SetDefaultDescription() { description = sceneName + "\n[AUTO GENERATED]\nInput description..."; }
        void SetTimeStamp(std::time_t moment);
        /// A stamp that cannot be read is replaced by the present moment.
        std::time_t ParseTimeStamp();

        bool operator==(const Scene&) const = default;

        std::string sceneName;
        std::string assetPath;
        Asset<Sprite> titleSprite;
        std::string titleName;
        std::string description;
        /// Local time, as "2025/03/03 14:05:00".
        std::string timeStamp;
        int index = -1;
    };

    static void Describe(Type<StageScenes>& type);

    void FillEmptyTitleNameAndDescrpition();

    // As a list. A position outside it throws.
    Scene& operator[](int index) { return *At(index, Count() - 1); }
    int Count() const { return static_cast<int>(_list.size()); }
    bool IsReadOnly() const { return false; }
    void Add(Scene scene) { _list.push_back(std::move(scene)); }
    void Clear() { _list.clear(); }
    bool Contains(const Scene& scene) const { return IndexOf(scene) >= 0; }
    void CopyTo(std::span<Scene> array, int arrayIndex) const;
    /// -1 when it is not there.
    int IndexOf(const Scene& scene) const;
    void Insert(int index, Scene scene) { _list.insert(At(index, Count()), std::move(scene)); }
    bool Remove(const Scene& scene);
    void RemoveAt(int index) { _list.erase(At(index, Count() - 1)); }
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

    /// For entries that have no picture; only an editor would read it.
    Asset<Sprite> fallbackTitleSprite;
    std::vector<Scene::Comparer> sortRule;

private:
    std::vector<Scene>::iterator At(int index, int last);

    std::vector<Scene> _list;
};

}  // namespace kelbot
