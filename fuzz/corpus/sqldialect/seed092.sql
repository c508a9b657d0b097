SET :ExcptMessage   = Excpt_Message;
SET :ExcptSubsystem = Excpt_Subsystem;
SET :ExcptCode      = Excpt_Code;
SET :ExcptRoutine   = Excpt_Routine;
SET :ExcptRespect   = Excpt_Respect;
SET :ExcptValue     = Excpt_Value;
SET :ExcptIdObjct   = Excpt_IdObjct;