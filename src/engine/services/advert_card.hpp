#pragma once

#include "engine/scene/component.hpp"

namespace engine {

class Image;
class Label;

/// The card that is shown in place of an advert. It counts down in real time, and may be closed early.
class AdvertCard : public Component {
public:
    static void Describe(Type<AdvertCard>& type);

    static AdvertCard& Open(float seconds);

    void CloseEarly() { End(false); }

    Ref<Label> countdown;
    Ref<Image> progress;
    /// Raised once, with whether it was watched to its end. Whoever opened the card destroys it.
    Event<bool> onEnded;

private:
    void OnFrame() override;

    void ShowTimeLeft();
    void End(bool watched);

    float duration = 0;
    float timeLeft = 0;
    bool ended = false;
};

}  // namespace engine
