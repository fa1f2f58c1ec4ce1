#pragma once

#include <memory>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

template <class T>
class Ref;

/// The root of everything that has an identity: scene objects, components and assets. A `Ref` can
/// point at it, and the type registry can create it and tell its class.
class Object {
public:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Called after described fields were written from outside the class: by the loader, a copy,
    /// an animation or the inspector. The place to refresh what derives from them, or to throw
    /// a sentence about a bad value. It may come before a component is told that it was created.
    virtual void OnFieldsChanged() {}

    /// False once the object is destroyed, though its memory may linger until the frame ends.
    bool IsAlive() const { return _life != nullptr; }

protected:
    /// Makes every handle to the object test false from now on.
    void Expire() { _life.reset(); }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<void> _life = std::make_shared<char>();

    BOOST_DESCRIBE_CLASS(Object, (), (), (), ())
};
