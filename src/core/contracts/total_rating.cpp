/*
 * Registers the rating names in the order the enum declares.
 */
#include "core/contracts/total_rating.hpp"

#include "engine/base/enum_info.hpp"

namespace kelbot {

ENGINE_ENUM(TotalRating, Amazing, Excelent, Great, Good, Poor, Max);

}  // namespace kelbot
