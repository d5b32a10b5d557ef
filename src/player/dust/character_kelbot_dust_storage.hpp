#pragma once

#include "player/dust/dust_storage.hpp"
#include "player/robot/character_kelbot_abilitiy.hpp"

namespace kelbot {

/// The robot's books of the dust that it has collected and used up.
class CharacterKelbotDustStorage : public CharacterKelbotAbilitiy {
public:
    static void Describe(Type<CharacterKelbotDustStorage>& type);

    void AddStock(Dust::DustType dustType, int count) { collected.AddStock(dustType, count); }
    void AddStock2(const std::string& itemCollectionId, int count) { collected.AddStock2(itemCollectionId, count); }

    int GetCountOfCoreCollected() const { return collected.GetStock(Dust::DustType::Core); }
    /// All but the cores.
    int GetCountOfDustCollected() const { return GetCountOfCollected() - GetCountOfCoreCollected(); }
    int GetCountOfCollected() const { return collected.Total(); }

    DustStorage collected;
    DustStorage consumed;
};

}  // namespace kelbot
