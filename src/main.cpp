#include "engine/engine.hpp"

int main() {
    engine::Runtime runtime;
    runtime.LoadFirstScene();
}
