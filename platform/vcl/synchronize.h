#pragma once

#include <functional>

// Called once on the main thread before any worker starts: that thread then runs every
// synchronised call, woken through FLTK's thread hand-over (Fl::lock, Fl::awake).
void PrepareMainThreadHandOver();
bool IsMainThread();

// Runs method on the main thread and returns once it has run there; an exception that leaves
// the method is thrown again here. On the main thread itself the method runs at once.
void RunOnMainThread(const std::function<void()>& method);

// Runs the synchronised calls that are waiting, waiting up to timeoutMilliseconds for one to
// arrive. True if any ran. The message loop calls it whenever a worker wakes it.
bool CheckSynchronize(int timeoutMilliseconds = 0);
