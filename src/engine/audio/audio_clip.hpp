#pragma once

#include <string>

namespace engine {

/// A baked sound. Only its length is read here; the sound device decodes the samples when they are first wanted.
class AudioClip {
public:
    /// Throws a `ContentError` when the file is no Ogg Vorbis.
    AudioClip(std::string name, std::string file);

    /// The bare file name, without folder or extension.
    const std::string& Name() const { return name; }
    const std::string& File() const { return file; }
    /// In seconds.
    float Length() const { return length; }

private:
    std::string name;
    std::string file;
    float length;
};

}  // namespace engine
