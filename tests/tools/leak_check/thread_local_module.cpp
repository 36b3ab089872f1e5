// A library with a thread-local of its own, loaded by the leak check's tests as the graphics driver's compiler is
// loaded by the game: its block of thread-locals is made by the first use on each thread.

thread_local void* held = nullptr;

extern "C" void** HeldByThisThread() {
    return &held;
}
