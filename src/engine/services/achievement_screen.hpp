#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace engine {

class Image;
class Label;

/// One line of the achievement list.
class AchievementRow : public Component {
public:
    static void Describe(Type<AchievementRow>& type);

    Ref<Label> title;
    Ref<Label> description;
    Ref<Label> percent;
    Ref<Image> bar;
    /// Shown once the achievement is complete.
    Ref<SceneObject> medal;
};

/// The local games service's list of achievements, drawn over the game until it is closed.
class AchievementScreen : public Component {
public:
    static void Describe(Type<AchievementScreen>& type);

    static AchievementScreen& Open(std::string heading);

    void AddRow(std::string name, std::string description, float percent);
    void Close() { Destroy(GetObject()); }

    Ref<Label> title;
    /// Inactive; each row is a copy beside it.
    Ref<AchievementRow> rowModel;
};

}  // namespace engine
