#pragma once
// Finds a window's control by its object name, the names the forms give their controls; a missing
// one fails the test that asked for it.
#include <gtest/gtest.h>

#include <QObject>
#include <QString>

namespace velmora::testing {

template <typename T>
T* Find(const QObject& parent, const QString& name) {
  T* control = parent.findChild<T*>(name);
  EXPECT_NE(control, nullptr) << name.toStdString();
  return control;
}

}  // namespace velmora::testing
