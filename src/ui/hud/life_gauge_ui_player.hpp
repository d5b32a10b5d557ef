#pragma once

#include "ui/hud/life_gauge.hpp"

namespace kelbot {

/// One dot of the hero's gauge.
class LifeDotUI : public Component {
public:
    static void Describe(Type<LifeDotUI>& type);

    void SetFull() { Show(true, true); }
    void SetEmpty() { Show(false, true); }
    void SetHide() { Show(false, false); }

    Ref<SceneObject> forground;
    Ref<SceneObject> background;

private:
    void Show(bool filling, bool frame);
};

/// The hero's gauge: rows of dots, each full, empty or hidden.
class LifeGaugeUIPlayer : public LifeGaugeUI {
public:
    static void Describe(Type<LifeGaugeUIPlayer>& type);

    int CachedLifeFramework() const { return _cachedLifeFramework; }
    void SetCachedLifeFramework(int value);
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 value) { ChangeLayout(_offset, value); }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 value) { ChangeLayout(_spacing, value); }
    int LineSize() const { return _lineSize; }
    void SetLineSize(int value) { ChangeLayout(_lineSize, value); }
    Vector2 NewLineSpacing() const { return _newLineSpacing; }
    void SetNewLineSpacing(Vector2 value) { ChangeLayout(_newLineSpacing, value); }

    int GetLifesPerIgon() const { return lifesPerIgon; }
    /// The last three dots, or as many as there are. The extra-life reward is worth that many.
    std::vector<Ref<LifeDotUI>> GetLIfeplusGauge() const;

    void RefleshMaxLife(bool forceUpdateTemplate) override;
    void RefleshCurrentLife() override;

    Ref<LifeDotUI> lifeDotTemplate;
    std::vector<Ref<LifeDotUI>> instances;
    /// The life that one dot stands for.
    int lifesPerIgon = 10;

private:
    template <class T>
    void ChangeLayout(T& field, T value) {
        if (std::exchange(field, value) != value) PlaceDots();
    }
    void PlaceDots();

    /// The number of dots kept, shown or not.
    int _cachedLifeFramework = 20;
    Vector2 _offset;
    Vector2 _spacing;
    /// Dots a row; 0 puts them all in one.
    int _lineSize = 10;
    Vector2 _newLineSpacing;
};

}  // namespace kelbot
