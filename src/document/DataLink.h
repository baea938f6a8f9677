#pragma once
// A pointer to an object that a Qt object's life bounds (a data source held by a window that
// may outlive it, a view held by an edit): null once that object is destroyed, or once
// cleared. T gives the bounding object as Lifetime().
#include <QObject>
#include <QPointer>

template <class T>
class DataLink {
public:
    DataLink() = default;
    DataLink(T* source) : source_(source), alive_(source ? source->Lifetime() : nullptr) {}
    T* get() const { return alive_ ? source_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void clear()
    {
        source_ = nullptr;
        alive_.clear();
    }

private:
    T* source_ = nullptr;
    QPointer<const QObject> alive_;
};
