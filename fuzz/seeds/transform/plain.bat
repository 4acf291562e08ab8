echo remove
REM #h1
