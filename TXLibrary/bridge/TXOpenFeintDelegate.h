#pragma once
// How the connector tells the main scene that OpenFeint is logged in.
class TXOpenFeintDelegate {
 public:
  virtual ~TXOpenFeintDelegate() = default;
  virtual void openFeintDidLogin() = 0;
};
