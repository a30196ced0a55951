namespace kit {}
