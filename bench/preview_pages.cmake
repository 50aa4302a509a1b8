if(TARGET tolvane_app)
  tolvane_bench(preview_pages tolvane_app tolvane_report tolvane_data)
endif()
