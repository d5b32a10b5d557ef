#pragma once

#include "debug/console/runtime_debug_console.hpp"

// The pages with which a tester changes something.
namespace kelbot {

class RuntimeDebugSubConsoleDebugFlags : public RuntimeDebugSubConsoleBase {
public:
    void OnSubGUI() override;
};

/// Sets how large the console itself is drawn.
class RuntimeDebugSubConsoleGUI : public RuntimeDebugSubConsoleBase {
public:
    void OnEnter() override { scaling = mainConsoleGUI->scaling; }
    void OnSubGUI() override;

private:
    float scaling = 1;
};

/// Edits the collection's counts in memory; they are stored with the next save.
class RuntimeDebugSubConsoleItemCollection : public RuntimeDebugSubConsoleBase {
public:
    void OnSubGUI() override;
    void OnExit() override { cachedContents.clear(); }

private:
    const GUIContent& TryGetContent(const std::string& text);
    void DrawRecord(const std::string& id);

    std::map<std::string, GUIContent> cachedContents;
    float lastScrollViewWidth = 1;
    bool foldoutItemCollectionIdList = false;
    Vector2 scrollPosition;
};

class RuntimeDebugSubConsoleScreenResolution : public RuntimeDebugSubConsoleBase {
public:
    struct Selection {
        static void Describe(Type<Selection>& type);

        std::string name;
        Vector2Int resolution{1, 1};
    };

    static void Describe(Type<RuntimeDebugSubConsoleScreenResolution>& type);

    void OnSubGUI() override;

    std::vector<Selection> selections;
};

class RuntimeDebugSubConsoleSoundManager : public RuntimeDebugSubConsoleBase {
public:
    void OnSubGUI() override;
};

}  // namespace kelbot
