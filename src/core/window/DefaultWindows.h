#pragma once
// The default instances of the windows that exist once in the program, kept in one
// table keyed by the window's class.
//
// A window's Default() makes its instance on first use through DefaultWindow, its
// Exists() asks WindowExists, and its destructor calls ForgetWindow. Since every
// way a window goes ends in its destructor (deleted by code, closed with
// delete-on-close, deleted later, deleted with its parent), the table forgets it
// exactly when it is gone, and the next Default() makes a new one. A window of the
// same class that is not the default instance leaves the table alone.
#include <functional>
#include <typeindex>
#include <typeinfo>

class QWidget;

namespace defaultwindows {
// The kept instance of a class, or nullptr.
QWidget* Kept(std::type_index type);
void Keep(std::type_index type, QWidget* window);
// Forgets the instance of the class when it is this window.
void Forget(std::type_index type, const QWidget* window);
}  // namespace defaultwindows

// The default instance of T: on first use make() creates it (with the owner and
// the objects the window takes) and load(window), when given, loads it. The
// instance is kept before it loads, so a call back into Default() while it loads
// gets this instance.
template <class T, class Make, class Load>
T& DefaultWindow(Make make, Load load) {
    if (QWidget* kept = defaultwindows::Kept(typeid(T))) return *static_cast<T*>(kept);
    T* window = make();
    defaultwindows::Keep(typeid(T), window);
    std::invoke(load, *window);
    return *window;
}

template <class T, class Make>
T& DefaultWindow(Make make) {
    return DefaultWindow<T>(make, [](T&) {});
}

// The kept instance of T, or nullptr (never makes one).
template <class T>
T* KeptWindow() {
    return static_cast<T*>(defaultwindows::Kept(typeid(T)));
}

// True when the default instance of T has been made and not deleted since.
template <class T>
bool WindowExists() {
    return defaultwindows::Kept(typeid(T)) != nullptr;
}

// Keeps a window that the caller made as the instance of its class, for a window
// made anew each time it opens: KeptWindow finds it while it is open.
template <class T>
void KeepWindow(T* window) {
    defaultwindows::Keep(typeid(T), window);
}

// True when the window is the default instance of its class.
template <class T>
bool IsDefaultWindow(const T* window) {
    return window && defaultwindows::Kept(typeid(T)) == window;
}

// Called by the window's destructor (or when it unloads itself ahead of its
// deletion): the next Default() makes a new instance. Nothing happens when the
// window is not the default instance.
template <class T>
void ForgetWindow(const T* window) {
    defaultwindows::Forget(typeid(T), window);
}
