@echo off
REM 回転複写
REM #jww
REM #hm 選択|線|円|
REM #:1
REM #h1
REM #hc 図形を選択してください
REM #ht2
REM #0 原点を指示
REM #1/ 終点
REM #12ln 線を指示
REM #k 向き|左|右|/ -d
REM #c 半径 [100]/ -r
REM #c&&
REM #:2
REM #h3
REM #5#
REM #hr
REM #e
copy jwc_temp.txt out.txt
