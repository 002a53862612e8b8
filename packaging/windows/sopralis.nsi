; The Windows installer of Sopralis (NSIS 3, 64-bit, Unicode). Built by
; packaging/windows/instalador.sh, which defines VERSAO, PASTA (the program's
; folder), SAIDA (the installer's name), ICONE and ARQUIVOS (the generated
; lists of the folder's files, for the installation and for the removal).
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "x64.nsh"

Name "Sopralis ${VERSAO}"
OutFile "${SAIDA}"
InstallDir "$PROGRAMFILES64\Sopralis"
InstallDirRegKey HKLM "Software\Sopralis" "Pasta"
BrandingText "Sopralis ${VERSAO}"

!define MUI_ICON "${ICONE}"
!define MUI_UNICON "${ICONE}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\sopralis.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "PortugueseBR"

!define CHAVE_DESINSTALAR "Software\Microsoft\Windows\CurrentVersion\Uninstall\Sopralis"
!define TIPO "Sopralis.Projeto"

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Sopralis"
  !include "${ARQUIVOS}.instala.nsh"
  WriteUninstaller "$INSTDIR\Desinstalar.exe"
  WriteRegStr HKLM "Software\Sopralis" "Pasta" "$INSTDIR"

  ; The Start-menu entry, with the program's own icon.
  CreateShortcut "$SMPROGRAMS\Sopralis.lnk" "$INSTDIR\sopralis.exe" "" "$INSTDIR\sopralis.exe" 0

  ; .sld files open in Sopralis with a double-click: the program replays the
  ; project given on its command line.
  WriteRegStr HKLM "Software\Classes\.sld" "" "${TIPO}"
  WriteRegStr HKLM "Software\Classes\${TIPO}" "" "Projeto do Sopralis"
  WriteRegStr HKLM "Software\Classes\${TIPO}\DefaultIcon" "" "$INSTDIR\sopralis.exe,0"
  WriteRegStr HKLM "Software\Classes\${TIPO}\shell\open\command" "" '"$INSTDIR\sopralis.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  ; Programs and Features.
  WriteRegStr HKLM "${CHAVE_DESINSTALAR}" "DisplayName" "Sopralis"
  WriteRegStr HKLM "${CHAVE_DESINSTALAR}" "DisplayVersion" "${VERSAO}"
  WriteRegStr HKLM "${CHAVE_DESINSTALAR}" "Publisher" "Projeto Sopralis"
  WriteRegStr HKLM "${CHAVE_DESINSTALAR}" "DisplayIcon" "$INSTDIR\sopralis.exe,0"
  WriteRegStr HKLM "${CHAVE_DESINSTALAR}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${CHAVE_DESINSTALAR}" "UninstallString" '"$INSTDIR\Desinstalar.exe"'
  WriteRegStr HKLM "${CHAVE_DESINSTALAR}" "QuietUninstallString" '"$INSTDIR\Desinstalar.exe" /S'
  WriteRegDWORD HKLM "${CHAVE_DESINSTALAR}" "NoModify" 1
  WriteRegDWORD HKLM "${CHAVE_DESINSTALAR}" "NoRepair" 1
SectionEnd

; The removal deletes the files the installer put there, one by one, and the
; folders once empty: whatever the user keeps in the folder stays.
Section "Uninstall"
  Delete "$SMPROGRAMS\Sopralis.lnk"
  !include "${ARQUIVOS}.remove.nsh"
  Delete "$INSTDIR\Desinstalar.exe"
  RMDir "$INSTDIR"

  ; The file type, unless another program has taken .sld since.
  ReadRegStr $0 HKLM "Software\Classes\.sld" ""
  StrCmp $0 "${TIPO}" 0 +2
    DeleteRegKey HKLM "Software\Classes\.sld"
  DeleteRegKey HKLM "Software\Classes\${TIPO}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  DeleteRegKey HKLM "${CHAVE_DESINSTALAR}"
  DeleteRegKey HKLM "Software\Sopralis"
  ; The window's settings of the user who removes it (size, position, the
  ; recent projects), which the program keeps in the registry on Windows.
  ; A recovery copy in the user's data folder is the user's work and stays.
  DeleteRegKey HKCU "Software\Sopralis"
SectionEnd
