/*
 * Works out how long an Ogg Vorbis file plays without decoding it: the sample rate comes from the
 * head, the number of samples from the last page in the tail, and their quotient is the length in
 * seconds.
 */
#include "engine/audio/audio_clip.hpp"

#include <algorithm>
#include <cstdint>
#include <fstream>

#include "engine/assets/asset.hpp"
#include "engine/base/errors.hpp"

namespace engine {
namespace {

// An Ogg file is a run of pages. The first holds the Vorbis header, and each says how many samples have gone by.
constexpr std::string_view pageMark{"OggS\0", 5};
constexpr std::string_view vorbisMark = "\1vorbis";
constexpr std::size_t pageHeaderSize = 27;
constexpr std::size_t sampleCountOffset = 6;
constexpr std::size_t vorbisMarkOffset = 28;
constexpr std::size_t sampleRateOffset = 40;
// A header of 27 bytes, a table of 255, and 255 segments of 255 bytes, so a tail this long reaches
// back to the last page's start.
constexpr std::streamoff largestPage = 65307;

std::string ReadBytes(std::ifstream& stream, std::streamoff from, std::streamoff count) {
    std::string bytes(count, '\0');
    stream.seekg(from).read(bytes.data(), count);
    return bytes;
}

// The bytes 44 AC 00 00 give 0xAC44, or 44100. The cast keeps a char above 127 from extending its
// sign.
std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) value = value << 8 | std::uint8_t(*byte);
    return value;
}

float ReadLength(const std::string& file) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = std::max<std::streamoff>(stream.tellg(), 0);
    const std::streamoff tailSize = std::min(size, largestPage);
    const std::string head = ReadBytes(stream, 0, sampleRateOffset + 4);
    const std::string tail = ReadBytes(stream, size - tailSize, tailSize);

    const std::uint64_t sampleRate = LittleEndian(head.substr(sampleRateOffset));
    const std::size_t lastPage = tail.rfind(pageMark, tail.size() - pageHeaderSize);
    // A failed read stays recorded in the stream, so this one test also covers a missing or short
    // file.
    if (!stream || !head.substr(vorbisMarkOffset).starts_with(vorbisMark) || sampleRate == 0 ||
        lastPage == std::string::npos) {
        throw ContentError(file + ": not an Ogg Vorbis file");
    }
    const auto samples = static_cast<double>(LittleEndian(tail.substr(lastPage + sampleCountOffset, 8)));
    return static_cast<float>(samples / static_cast<double>(sampleRate));
}

}  // namespace

// The length is read through the member, since the parameter has been moved from; `length` must
// stay declared after `file`.
AudioClip::AudioClip(std::string name, std::string file)
    : name(std::move(name)), file(std::move(file)), length(ReadLength(this->file)) {}

ENGINE_ASSET(AudioClip, ".ogg") { return std::make_shared<AudioClip>(source.Name(), source.file); }

}  // namespace engine
