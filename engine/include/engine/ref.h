#pragma once
// Intrusive reference counting with an autorelease pool drained at the start of each frame,
// so an object made during a frame lives at least until the next one begins.

namespace eng {

class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++refCount_; }
    void release();
    // Hands the object to the pool: released once when the pool drains.
    Ref* autorelease();
    int referenceCount() const { return refCount_; }

  protected:
    Ref() = default;
    virtual ~Ref() = default;

  private:
    int refCount_ = 1;
};

// Drops the pool's references; objects nobody retained are destroyed.
void drainAutoreleasePool();

// Keeps an object alive for a scope (a handler that may remove its own node).
class RefGuard {
  public:
    explicit RefGuard(Ref* r) : ref_(r) {
        if (ref_) ref_->retain();
    }
    ~RefGuard() {
        if (ref_) ref_->release();
    }
    RefGuard(const RefGuard&) = delete;
    RefGuard& operator=(const RefGuard&) = delete;

  private:
    Ref* ref_;
};

}  // namespace eng
