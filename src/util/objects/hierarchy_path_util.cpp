/*
 * Works on slash-separated paths as plain text, without looking up any object. Combine consumes
 * the relative path one step at a time, calling itself with the new base and the rest, and an
 * empty string carries failure all the way out.
 */
#include "util/objects/hierarchy_path_util.hpp"

namespace kelbot::HierarchyPathUtil {

std::string GetParentPath(std::string_view path) {
    const auto cut = path.rfind('/');
    return std::string(cut == path.npos ? "" : path.substr(0, cut));
}

void SplitRootAndOther(std::string path, std::string& root, std::string& other) {
    const auto cut = path.find('/');
    const bool splits = cut != path.npos && cut > 0;
    root = splits ? path.substr(0, cut) : path;
    other = splits ? path.substr(cut + 1) : "";
}

std::string Combine(const std::string& baseAbsolutePath, const std::string& relativePath) {
    const std::string& base = baseAbsolutePath;
    if (base.empty() || base.ends_with('/') || base.find('.') != base.npos) return "";
    if (relativePath.empty()) return base;
    if (relativePath.starts_with('/')) return "";
    if (relativePath == "..") return GetParentPath(base);

    std::string first, rest;
    SplitRootAndOther(relativePath, first, rest);
    // From "/A/B", "../C" becomes "/A" with "C", then "/A/C" with nothing left. Climbing above a
    // root empties the base, which the next call turns into failure.
    return Combine(first == ".." ? GetParentPath(base) : base + "/" + first, rest);
}

}  // namespace kelbot::HierarchyPathUtil
