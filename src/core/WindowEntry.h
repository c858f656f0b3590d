// A registry entry for a screen whose class a later layer defines (login window, lobby, dress-up
// window, currency panel). Code that knows the class reaches it as T; the room states, which sit
// below those layers, reach it as a WindowBase. Filling the entry where T is complete records both.
#pragma once

#include "core/WindowBase.h"

namespace cv {

template <class T>
class WindowEntry {
 public:
  WindowEntry() = default;
  // Implicit, so that an entry is filled like a pointer.
  WindowEntry(T* window) : m_Window(window), m_Base(window) {}

  T* operator->() const { return m_Window; }
  T* Get() const { return m_Window; }
  explicit operator bool() const { return m_Window != nullptr; }
  // The same object as the window base the room states open and close; nullptr while unset.
  WindowBase* AsWindow() const { return m_Base; }

 private:
  T* m_Window = nullptr;
  WindowBase* m_Base = nullptr;
};

}  // namespace cv
