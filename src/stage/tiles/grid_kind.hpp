#pragma once

#include "util/prelude.hpp"

namespace engine {
class Grid;
class Tilemap;
}  // namespace engine

namespace kelbot {

enum class GridKinds { Undefined, MainPlatform, SubPlatform, Props };
enum class StageEditorMessageType { None, Info, Warning, Error };

/// Something wrong with how a stage is set up, and how to put it right.
struct StageVaidateMessage {
    using Fix = std::function<void()>;

    static StageVaidateMessage MissingComponent(Object* obj, const std::string& variableName,
                                                const std::string& componentType, Fix fixButton, Fix fixGUI = {});
    static StageVaidateMessage ValueMustBe(Object* obj, const std::string& variableName,
                                           const FormatArgument& mustBeValue, Fix fixButton, Fix fixGUI = {});

    Ref<Object> obj;
    StageEditorMessageType messageType = StageEditorMessageType::None;
    std::string text;
    Fix fixButton;
    /// Draws a repair control of its own.
    Fix fixGUI;
};

/// Names a grid's tilemaps by role, and knows how each role must be set up. The game never runs these checks.
class GridKind : public Component {
public:
    using Messages = std::vector<StageVaidateMessage>;

    static void Describe(Type<GridKind>& type);

    virtual void ValidateStage(Messages&) {}

    // Each does nothing when its tilemap is not set.
    void ValidateStageForground(Messages& messages) { ValidatePicture(forground, messages); }
    void ValidateStageDecoration(Messages& messages) { ValidatePicture(decoration, messages); }
    void ValidateStageBackground(Messages& messages) { ValidatePicture(background, messages); }
    void ValidateStageProps(Messages& messages) { ValidatePicture(props, messages); }
    void ValidateStageSlip(Messages& messages) { ValidateSurface(slip, messages); }
    void ValidateStageSticky(Messages& messages) { ValidateSurface(sticky, messages); }
    void ValidateStagePlatforms(Messages& messages);
    void ValidateStageDamage(Messages& messages);

    GridKinds kind = GridKinds::Undefined;
    Ref<Grid> grid;
    Ref<Tilemap> forground, platforms, decoration, background, props, damage, slip, sticky;

private:
    void ValidatePicture(Tilemap* tilemap, Messages& messages);
    void ValidateSurface(Tilemap* tilemap, Messages& messages);
};

}  // namespace kelbot
