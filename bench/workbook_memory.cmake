# A plain program, not a Google Benchmark: it starts itself again once per case.
add_executable(bench_workbook_memory workbook_memory.cpp)
target_link_libraries(bench_workbook_memory PRIVATE tolvane_workbook tolvane_report tolvane_data)
