#pragma once
// A seam is one platform facility behind a small interface. The program installs the real
// implementation at start-up; a test installs a double for the length of a scope. Until
// something is installed, the interface's own Default() serves.

namespace Platform {

template <class Interface>
class Seam {
public:
    static Interface& Current() { return slot() ? *slot() : Interface::Default(); }
    static Interface* Install(Interface* service)
    {
        Interface* previous = slot();
        slot() = service;
        return previous;
    }

private:
    static Interface*& slot()
    {
        static Interface* installed = nullptr;
        return installed;
    }
};

// Installs a service for the lifetime of this object, then puts back what was there.
template <class Interface>
class ScopedInstall {
public:
    explicit ScopedInstall(Interface* service) : previous_(Seam<Interface>::Install(service)) {}
    ~ScopedInstall() { Seam<Interface>::Install(previous_); }
    ScopedInstall(const ScopedInstall&) = delete;
    ScopedInstall& operator=(const ScopedInstall&) = delete;

private:
    Interface* previous_;
};

} // namespace Platform
