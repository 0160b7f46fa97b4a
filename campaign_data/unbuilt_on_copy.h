#pragma once

// What an index has built, where its keys are views of the index's own copy of the names. A
// copy starts unbuilt, as a new one does: views of another index's names would dangle once that
// index builds again. A move keeps the names' storage, and so the keys' views.
template <typename State>
class UnbuiltOnCopy {
 public:
  UnbuiltOnCopy() = default;
  UnbuiltOnCopy(const UnbuiltOnCopy&) : state_() {}
  UnbuiltOnCopy& operator=(const UnbuiltOnCopy& other) {
    if (this != &other) state_ = State();
    return *this;
  }
  UnbuiltOnCopy(UnbuiltOnCopy&&) noexcept = default;
  UnbuiltOnCopy& operator=(UnbuiltOnCopy&&) noexcept = default;

  State& operator*() { return state_; }
  const State& operator*() const { return state_; }
  State* operator->() { return &state_; }
  const State* operator->() const { return &state_; }

 private:
  State state_;
};
