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
//
// The same table holds each class's maker: a function that makes the window with
// the objects it takes. The one place that holds the program's objects (the main
// window's start) sets the makers once at start, so that a window's Default() need
// not fetch those objects itself.
#include <functional>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

class QWidget;

namespace defaultwindows {
// The kept instance of a class, or nullptr.
QWidget* Kept(std::type_index type);
void Keep(std::type_index type, QWidget* window);
// Forgets the instance of the class when it is this window.
void Forget(std::type_index type, const QWidget* window);
// Sets the maker of the class; an empty one removes it.
void SetMaker(std::type_index type, std::function<QWidget*()> make);
// A new window of the class made by its maker. A class without a maker is a fault
// of the program: it raises the run-time error "object variable not set" with the
// class's name, which the application shows.
QWidget* MakeByMaker(std::type_index type);
}  // namespace defaultwindows

// Sets the maker of window class T (once at start); an empty function removes it.
template <class T>
void SetWindowMaker(std::function<T*()> make) {
    if (!make) {
        defaultwindows::SetMaker(typeid(T), nullptr);
        return;
    }
    defaultwindows::SetMaker(typeid(T), [make = std::move(make)]() -> QWidget* { return make(); });
}

// A new window of class T made by its maker (not kept): for a window made anew each
// time it opens, and for DefaultWindow below.
template <class T>
T* MakeWindow() {
    return static_cast<T*>(defaultwindows::MakeByMaker(typeid(T)));
}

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
    requires std::is_invocable_r_v<T*, Make&>
T& DefaultWindow(Make make) {
    return DefaultWindow<T>(make, [](T&) {});
}

// The same, made by the maker set for T (SetWindowMaker).
template <class T, class Load>
    requires std::is_invocable_v<Load&, T&>
T& DefaultWindow(Load load) {
    return DefaultWindow<T>(&MakeWindow<T>, load);
}

template <class T>
T& DefaultWindow() {
    return DefaultWindow<T>(&MakeWindow<T>);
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
