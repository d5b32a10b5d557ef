#pragma once

#include <functional>
#include <string>

namespace engine {

/// Sign-in and achievements. Every request is answered, with or without success, on the main thread in a later frame.
class GamesService {
public:
    using Answer = std::function<void(bool success)>;

    virtual ~GamesService() = default;

    /// Makes the service ready with its default configuration. Nobody can sign in before.
    virtual void Activate() = 0;
    virtual void Authenticate(Answer answer) = 0;
    /// `percent` runs from 0 to 100.
    virtual void ReportProgress(const std::string& id, float percent, Answer answer) = 0;
    virtual void ShowAchievements() = 0;
};

}  // namespace engine
