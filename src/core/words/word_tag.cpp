/*
 * Registers the word tags' names and ids with the engine, expanding one list twice so that both
 * stay in the same order.
 */
#include "core/words/word_tag.hpp"

#include "engine/base/enum_info.hpp"

namespace kelbot {
namespace {

bool DescribeWordTags() {
    std::string names = 
#define WORD(name, id) #name ","
#include "core/words/word_tags.inc"
#undef WORD
        ;
    // Every name brings its own comma, so "A,B," becomes "A,B".
    names.pop_back();
    const std::vector<int> ids = {
#define WORD(name, id) id,
#include "core/words/word_tags.inc"
#undef WORD
    };
    engine::EnumInfo::For(typeid(WordTag::Tag)).SetMembers("WordTag::Tag", names, ids);
    return true;
}

ENGINE_REGISTRATION = DescribeWordTags();

}  // namespace

}  // namespace kelbot
