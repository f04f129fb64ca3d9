# cmake -DRSVG_CONVERT=... -DPACK=... -DDRAWING=x.svg -DSTEM=x -DSCALES=50,100 -P render_drawing.cmake
#
# Writes STEM@PERCENT.png for each scale, packed to be quick to read, and small where the drawing is soft. The
# sizes are worked out here because zooming pads a picture to whole pixels with a faint edge, which would show
# as a seam between tiles.

file(READ ${DRAWING} text LIMIT 1000)
foreach(side width height)
    if(NOT text MATCHES "<svg[^>]*[ \n]${side}=\"([0-9]+)\"")
        message(FATAL_ERROR "${DRAWING}: the svg element needs a whole ${side}")
    endif()
    set(${side} ${CMAKE_MATCH_1})
endforeach()

string(REPLACE "," ";" SCALES ${SCALES})
foreach(percent IN LISTS SCALES)
    math(EXPR scaled_width "(${width} * ${percent} + 50) / 100")
    math(EXPR scaled_height "(${height} * ${percent} + 50) / 100")
    execute_process(COMMAND ${RSVG_CONVERT} --width ${scaled_width} --height ${scaled_height}
                            --output ${STEM}@${percent}.png ${DRAWING} COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND rendered ${STEM}@${percent}.png)
endforeach()
# The game takes a picture's size from its rendering at full scale.
execute_process(COMMAND ${PACK} --size-from ${STEM}@100.png ${rendered} COMMAND_ERROR_IS_FATAL ANY)
