#!/bin/sh
# @rem ü‚ğ‰E‚ÖˆÚ“®
# REM #jw
# REM #h1
# REM #ht1
# REM #1ci ‰~‚ğw¦
# REM #f [ESC] ’l
sed -i 's/x/y/' jwc_temp.txt
