# The services' interfaces and what stands behind them. Binding a vendor's library changes nothing outside
# this folder. Add a file that forwards to the library (say bound/admob.cpp), and in the shipping build leave
# out the stand-in of that name and link the library:
#
#   if(GRITWHEEL_SHIPPING)
#       gritwheel_layer(sdk USES engine helper EXCEPT sdk/stand_in/admob.cpp)
#       target_link_libraries(sdk PRIVATE the_library)
#   else()
#       gritwheel_layer(sdk USES engine helper EXCEPT sdk/bound/admob.cpp)
#   endif()
gritwheel_layer(sdk USES engine helper)
