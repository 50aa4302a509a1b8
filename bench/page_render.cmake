if(TOLVANE_GUI)
  tolvane_bench(page_render tolvane_workbook_view tolvane_report tolvane_data)
endif()
