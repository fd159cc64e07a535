// A fresh store folder (LECTARIA_CONFIG_DIR) and a fresh in-memory store for
// each registry test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/core/FaultInjection.h"
#include "platform/core/Registry.h"
#include "tests/support/HostFiles.h"
#include "tests/support/SavedVariable.h"
#include "tests/support/StoredValues.h"
#include "tests/support/TempDevice.h"

namespace plat::testing {

using lct::test::SavedVariable;

// Stores the DWORD as its raw in-memory bytes, with sizeof value as the length, so the registry
// call sees a REG_DWORD of four bytes.
inline LONG SetDword(HKEY key, const char16_t* name, DWORD value) {
  return RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                        sizeof value);
}

using lct::test::QueryDword;

class RegistryFixture : public ::testing::Test {
 protected:
  // The variable must point at the new folder before the registry is reset, so that nothing held
  // from an earlier test's folder is carried into this one. The path is checked first because an
  // empty one would mean there is no folder to use.
  void SetUp() override {
    ASSERT_FALSE(store_.path().empty());
    folder_ = store_.path();
    setenv("LECTARIA_CONFIG_DIR", folder_.c_str(), 1);
    ResetFaults();
    ResetRegistryForTesting();
  }

  // Faults go first, so that one still armed by the test cannot reach the next.
  void TearDown() override {
    ResetFaults();
    ResetRegistryForTesting();
    // A test may have locked the folder; it goes only when it can be entered.
    std::error_code ignored;
    // The members are destroyed after TearDown, so the permissions have to be back before store_
    // goes. The error_code overload keeps a failure here from throwing.
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, ignored);
  }

  std::filesystem::path StoreFile() const { return folder_ / "registry.txt"; }

  std::string ReadStoreFile() const { return lct::test::ReadHostFile(StoreFile()); }

  void WriteStoreFile(std::string_view bytes) const { lct::test::WriteHostFile(StoreFile(), bytes); }

  // HKEY_CURRENT_USER\SOFTWARE\LCT, created when missing.
  LONG CreateLct(ScopedKey& lct, DWORD* disposition = nullptr) {
    ScopedKey software;
    // When SOFTWARE cannot be opened its error is returned unchanged, and neither lct nor
    // disposition is written.
    const LONG rc = RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE", 0, KEY_ALL_ACCESS, software.out());
    if (rc != ERROR_SUCCESS) return rc;
    return RegCreateKeyExW(software.get(), u"LCT", 0, nullptr, REG_OPTION_NON_VOLATILE,
                           KEY_ALL_ACCESS, nullptr, lct.out(), disposition);
  }

  // As a new process would see it.
  std::optional<DWORD> ReadBackDword(const char16_t* name) {
    // Dropping the in-memory store means the value has to come from what was written to the
    // folder.
    ResetRegistryForTesting();
    ScopedKey key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\LCT", 0, KEY_ALL_ACCESS, key.out()) !=
        ERROR_SUCCESS) {
      return std::nullopt;
    }
    return QueryDword(key.get(), name);
  }

  // Built before SetUp runs, and so before setenv replaces the variable.
  SavedVariable savedFolder_{"LECTARIA_CONFIG_DIR"};
  lct::test::TempFolder store_{"lectaria-registry"};
  std::filesystem::path folder_;
};

}  // namespace plat::testing
