# A plain program, not a Google Benchmark: it starts itself again once per case.
add_executable(bench_workbook_memory workbook_memory.cpp)
target_link_libraries(bench_workbook_memory PRIVATE tolvane_workbook)
if(TARGET tolvane_report)
  target_link_libraries(bench_workbook_memory PRIVATE tolvane_report tolvane_data)
  target_compile_definitions(bench_workbook_memory PRIVATE TOLVANE_BENCH_REPORT)
endif()
