// The command-line probe: options, commands, output format and exit status.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <sstream>
#include <string>

#include "data/wind_data_book.h"
#include "probe_run.h"
#include "workbook/io/book_file.h"

using tolvane::probe::testing::Probe;
using tolvane::probe::testing::ProbeRun;

TEST(Probe, GetPrintsNumbersTextsAndErrors) {
  const ProbeRun r = Probe({"get", "WindSpeed", "windspeed", "HillName", "U_Str_Pressure",
                            "Damping", "B124", "Sheet3!G470", "IsKztOne"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "90\n90\nNone\n(psf)\n0.01\n\n0\nTRUE\n");
  EXPECT_EQ(r.err, "");
}

TEST(Probe, SetAppliesInOrderAsTheDialogsDo) {
  // Numbers go in as single precision, kept as typed (0.1, not the float nearest 0.1).
  ProbeRun r = Probe({"--set", "Exposure=1", "--set", "Height=30", "--set", "Exposure=3", "get",
                      "Exposure", "AdjFact"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "3\n1.66\n");
  r = Probe({"--set", "Damping=0.1", "--set", "Company=Acme, Inc.", "--set", "B124=1", "get",
             "Damping", "Company", "B124"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "0.1\nAcme, Inc.\n1\n");
  // Free roofs outside their height ratio show the error value.
  r = Probe({"--set", "Height=10", "get", "Sheet7!G7"});
  EXPECT_EQ(r.out, "#N/A\n");
}

TEST(Probe, EvalSeesTheProjectDataAsWindData) {
  ProbeRun r = Probe({"--set", "WindSpeed=100", "eval", "=[WindData]Sheet1!windspeed*2"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "200\n");
  r = Probe({"eval", "=[WindData]Sheet4!MinPressure&\" psf\""});
  EXPECT_EQ(r.out, "10 psf\n");
  r = Probe({"eval", "=1/0"});
  EXPECT_EQ(r.out, "#DIV/0!\n");
  EXPECT_EQ(r.status, 0);
}

TEST(Probe, FailuresExitWithStatusTwoAndOneLine) {
  const std::vector<std::vector<std::string>> bad = {
      {"get", "NoSuchName"},
      {"--set", "NoSuchName=1", "get", "Height"},
      {"--set", "Height", "get", "Height"},
      {"--frobnicate", "get", "Height"},
      {"frobnicate"},
      {},
      {"get"},
      {"eval", "=1+"},
      {"--project"},
      {"--project", "/nonexistent/project.vxp", "get", "Height"},
  };
  for (const auto& args : bad) {
    const ProbeRun r = Probe(args);
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    EXPECT_EQ(r.status, 2) << joined;
    EXPECT_EQ(r.out, "") << joined;
    ASSERT_FALSE(r.err.empty()) << joined;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << joined << ": " << r.err;
  }
  EXPECT_NE(Probe({"get", "NoSuchName"}).err.find("unknown name: NoSuchName"), std::string::npos);
}

// The executable itself: output on stdout, status as the process's exit code.
TEST(Probe, Executable) {
  const std::string cmd =
      std::string(TOLVANE_PROBE_EXE) + " --set Exposure=3 get Exposure Kzt 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[256];
  while (fgets(buf, sizeof buf, p)) out += buf;
  EXPECT_EQ(pclose(p), 0);
  EXPECT_EQ(out, "3\n1\n");
  const std::string bad = std::string(TOLVANE_PROBE_EXE) + " get Nope >/dev/null 2>&1";
  const int status = std::system(bad.c_str());
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
}

// --project reads a project file in place of the built-in book; --set then applies on top.
TEST(Probe, ProjectFile) {
  auto book = tolvane::data::BuildWindDataBook(false);
  book->setNumber(1, 17, 2, 120);  // WindSpeed
  book->setText(1, 3, 2, "Acme");  // Company
  const std::string path = std::string(TOLVANE_BINARY_DIR) + "/probe_test_project.vxp";
  tolvane::workbook::WriteFile(*book, path);
  ProbeRun r = Probe({"--project", path, "get", "WindSpeed", "Company", "Exposure"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "120\nAcme\n2\n");
  r = Probe({"--project", path, "--set", "WindSpeed=130", "eval", "=[WindData]Sheet1!WindSpeed+1"});
  EXPECT_EQ(r.out, "131\n");
  std::remove(path.c_str());
  const std::string junk = std::string(TOLVANE_BINARY_DIR) + "/probe_test_junk.vxp";
  {
    std::FILE* f = std::fopen(junk.c_str(), "w");
    std::fputs("not a workbook", f);
    std::fclose(f);
  }
  r = Probe({"--project", junk, "get", "Height"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  // A well-formed workbook that is not a project: one line saying so, status 2.
  {
    std::FILE* f = std::fopen(junk.c_str(), "w");
    std::fputs(R"({"format": "tolvane-workbook", "version": 1, "title": "T", "sheets": )"
               R"([{"name": "Sheet1", "cells": [{"r": 1, "c": 1, "f": "B1+1"}]}], "names": []})",
               f);
    std::fclose(f);
  }
  r = Probe({"--project", junk, "get", "Height"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_NE(r.err.find("not a project of this program"), std::string::npos) << r.err;
  std::remove(junk.c_str());
}
