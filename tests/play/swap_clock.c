/* Notes when the real window shows each frame, for measuring the game from outside.
 *
 *   cc -shared -fPIC -O2 -o swap_clock.so tests/play/swap_clock.c -ldl
 *   SWAP_CLOCK=times.txt LD_PRELOAD=./swap_clock.so build/pebblix
 *
 * On leaving, the file gets one line per shown frame: the wall clock in seconds, as `date +%s.%N` gives it, so that
 * it can be set against the moment of launch. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

enum { kMostFrames = 1 << 20 };

static double shown[kMostFrames];
static int count;

static double Now(void) {
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return (double)now.tv_sec + now.tv_nsec / 1e9;
}

static void Write(void) {
    const char* path = getenv("SWAP_CLOCK");
    FILE* file = path ? fopen(path, "w") : NULL;
    if (!file) return;
    for (int i = 0; i < count; ++i) fprintf(file, "%.6f\n", shown[i]);
    fclose(file);
}

__attribute__((constructor)) static void Begin(void) { atexit(Write); }

void SDL_GL_SwapWindow(void* window) {
    static void (*swap)(void*);
    if (!swap) swap = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    swap(window);
    if (count < kMostFrames) shown[count++] = Now();
}
