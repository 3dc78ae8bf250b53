#
# Corvane Velkor Configuration Data
#
#
#


[CONFIG_DEFINITION_DATA_START]

#
[FLASH_VERSION_DATA_START]
#
# The following fields are required.
# The format for this section is a FIELD LABEL followed by FIELD DATA
# The Field LABEL must have a ':' as the last character
# The FIELD DATA must start with a '@' char and be no longer that 20 characters
#
# FILE_FORMAT:       @00.01
# CUSTOMER_NAME:     @OXA ENG
# SYSTEM_NAME:       @Velkor #1
# FILE_DATA:         @04/30/2003
# FILE_REVISION:     @01
#
#
FILE_FORMAT:   @00.01
CUSTOMER_NAME: @<not specified>
SYSTEM_NAME:   @<none selected>
FILE_DATE:     @07/04/2011
FILE_REVISION: @01


[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]
# LEVEL1, 2, 3, 4, 5, 6, 7, 8  Index is logical, entry is physical
#
# EX Place video and 3 levels of audio on levels 5-8
#  EX -1, -1, -1, -1, 0, 1, 2, 3
#
#  Note levels 1 - 8 are valid at this time.  9 - 16 are in the future.
#
# L1  L2   L3   L4   L5   L6   L7   L8   L9   L10  L11  L12  L13  L14  L15  L16
# -- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ----
0000,0001,0002,0003,0004,0005,0006,0007,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1


[Velkor_CHASSIS_CONNECT_DEFINTIONS_START]
# This section is used to define the chassis a panel may connect to.  We define
#  up to 10 target chassis.  The data is made up from the folowing fields.
#
#  ACTIVE          - YES/NO, controls whether a chassis can be assigned to this slot
#  CONNECT MODE    - NMS/IP, indicates the type of connection this chassis requires.
#                    NMS forces a lookup using the oxa nms system
#                    IP forces a connection using the IP Address/Port fields
#  NETWORK NAME    - The 20 character network id name for the application to connect to.
#  IP ADDRESS      - the 15 character number-dot notation ip address to connect to
#  PORT            - the 4 character IP Port number to connect to
#  STARTUP ACTIONS - 20 bitfield enables
#                    AUTO-CONNECT forces the panel to attempt to automatically connect to this
#                                 target upon application startup.
#                    AUTO-FILL    causes the panel to query the network for Velkor devices and
#                                 populate this slot with the responses recieved from the oxa
#                                 nms system.
#ACTIVE
#     ,CONNECT MODE
#                ,NETWORK ID NAME
#                                     ,IP ADDRESS
#                                                          ,PORT
#                                                                    ,STARTUP ACTIONS
#                                                                     A -------------------- AUTO-CONNECT
#                                                                      B ------------------- AUTO-FILL
#                                                                       CDEFGHIJKLMNOPQRST -
# 5       10            20                    20               10             20
#----,----------,--------------------,--------------------,----------,--------------------|--------------------
NO   ,NMS       ,                    ,0.0.0.0             ,0         ,  
NO   ,NMS       ,                    ,0.0.0.0             ,0         ,  
NO   ,NMS       ,                    ,0.0.0.0             ,0         ,  
NO   ,NMS       ,                    ,0.0.0.0             ,0         ,  
NO   ,NMS       ,                    ,0.0.0.0             ,0         ,  
NO   ,NMS       ,                    ,0.0.0.0             ,0         ,  
NO   ,NMS       ,                    ,0.0.0.0             ,0         ,  
NO   ,NMS       ,                    ,0.0.0.0             ,0         ,  
NO   ,NMS       ,                    ,0.0.0.0             ,0         ,  
NO   ,NMS       ,                    ,0.0.0.0             ,0         ,  

[BUTTON_MAP_DEFINITIONS_START]
# This section is used to define the logical to physical relationship
# between buttons on the Velkor control panel and operation codes
# sent between the DSP and the COLDFIRE Processors
# Physical
# Button #, GROUP, FUNCTION, Comment
#--- ---- ----, xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
   0,  13,   0, Preview Audio Only Main
   1,  13,   1, Preview Audio Only 1
   2,  13,   2, Preview Audio Only 2
   3,  13,   3, Preview Audio Only 3
   4,  14,   0, Program Audio Only Main
   5,  14,   1, Program Audio Only 1
   6,  14,   2, Program Audio Only 2
   7,  14,   3, Program Audio Only 3
   8,  -1,  -1, UNASSIGNED
   9,  -1,  -1, UNASSIGNED
  10,  15,   0, Preset Audio Only Main
  11,  15,   1, Preset Audio Only 1
  12,  15,   2, Preset Audio Only 2
  13,  15,   3, Preset Audio Only 3
  14,  -1,  -1, UNASSIGNED
  15,  -1,  -1, UNASSIGNED
  16,  19,   0, Channel Select 1
  17,  19,   1, Channel Select 2
  18,  19,   2, Channel Select 3
  19,  19,   3, Channel Select 4
  20,  19,   4, Channel Select 5
  21,  19,   5, Channel Select 6
  22,  19,   6, Channel Select 7
  23,  19,   7, Channel Select 8
  24,  19,   8, Channel Select 9
  25,  19,   9, Channel Select 10
  26,  19,  20, channel Slave Mode
  27,  19,  21, Channel Master Mode
  28,  -1,  -1, UNASSIGNED
  29,  -1,  -1, UNASSIGNED
  30,  -1,  -1, UNASSIGNED
  31,  -1,  -1, UNASSIGNED
  32,  -1,  -1, UNASSIGNED
  33,  -1,  -1, UNASSIGNED
  34,  -1,  -1, UNASSIGNED
  35,  -1,  -1, UNASSIGNED
  36,  18,   0, LCD Home
  37,  18,   1, LCD Up
  38,  18,   2, LCD Down
  39,  18,   3, LCD Left
  40,  18,   4, LCD Right
  41,  18,   5, LCD Enter
 100,   0,   0, Preview 01
 101,   0,   1, Preview 02
 102,   0,   2, Preview 03
 103,   0,   3, Preview 04
 104,   0,   4, Preview 05
 105,   0,   5, Preview 06
 106,   0,   6, Preview 07
 107,   0,   7, Preview 08
 108,   0,   8, Preview 09
 109,   0,   9, Preview 10
 110,   0,  10, Preview 11
 111,   0,  11, Preview 12
 112,   0,  12, Preview 13
 113,   0,  13, Preview 14
 114,   0,  14, Preview 15
 115,   0,  15, Preview 16
 116,   1,   0, Program 01
 117,   1,   1, Program 02
 118,   1,   2, Program 03
 119,   1,   3, Program 04
 120,   1,   4, Program 05
 121,   1,   5, Program 06
 122,   1,   6, Program 07
 123,   1,   7, Program 08
 124,   1,   8, Program 09
 125,   1,   9, Program 10
 126,   1,  10, Program 11
 127,   1,  11, Program 12
 128,   1,  12, Program 13
 129,   1,  13, Program 14
 130,   1,  14, Program 15
 131,   1,  15, Program 16
 132,   2,   0, Preset 01
 133,   2,   1, Preset 02
 134,   2,   2, Preset 03
 135,   2,   3,