if(TOLVANE_GUI)
  tolvane_bench(map_render tolvane_wind)
endif()
